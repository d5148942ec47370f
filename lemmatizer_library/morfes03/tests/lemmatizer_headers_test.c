/* The exported headers of both lemmatizers compile as plain C. */
#include "lemmatizer_library/morfes03/include/morfes03.h"
#include "lemmatizer_library/morfeu03/include/morfeu03.h"

int lemmatizer_headers_compile_as_c(void) {
  return (int)(sizeof(&gaz_hasieratu) + sizeof(&gaz_lema_lortu) + sizeof(&gaz_berreskuratu) +
               sizeof(&eus_hasieratu) + sizeof(&eus_lema_lortu) + sizeof(&eus_berreskuratu));
}
