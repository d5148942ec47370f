// The unexpected-error box.
#include "addin/windows/error_box.h"

#include <string>

#include "addin/core/module_state.h"
#include "addin/core/settings.h"
#include "platform/msgbox/message_box.h"

namespace addin {

void show_unexpected_error(int32_t number) {
  // std::to_string gives only ASCII digits and a possible minus sign, so widening it character by
  // character into Text keeps them unchanged; for 13 the box reads "(13 zenbakia)".
  const std::string digits = std::to_string(number);
  platform::show_message_box(
      {.text = u"Ustekabeko errorea gertatu da (" + platform::Text(digits.begin(), digits.end()) +
               u" zenbakia).\nMesedez, jar zaitez harremanetan Durni enpresarekin\n(" +
               support_email_address() + u").",
       .caption = platform::Text(ProduktuIzenburua)});
}

}  // namespace addin
