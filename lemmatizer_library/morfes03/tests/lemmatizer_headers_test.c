/* The exported headers of both lemmatizers compile as plain C. */
#include "morfes03.h"
#include "morfeu03.h"

int lemmatizer_headers_compile_as_c(void) {
  return (int)(sizeof(&gaz_hasieratu) + sizeof(&gaz_lema_lortu) + sizeof(&gaz_berreskuratu) +
               sizeof(&eus_hasieratu) + sizeof(&eus_lema_lortu) + sizeof(&eus_berreskuratu));
}
