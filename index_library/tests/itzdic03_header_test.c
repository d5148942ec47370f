/* The public header compiles as plain C, and the exports answer as documented when the
 * library is closed or its files are missing. */
#include "index_library/include/itzdic03.h"

#include <stdio.h>
#include <string.h>

int main(void) {
  char entry[ITZDIC03_ENTRY_BUFFER_SIZE];
  int failures = 0;
  if (itzulpena_lortu("etxe", "1", entry) != 0 || strcmp(entry, "ez du aurkitu") != 0) {
    fprintf(stderr, "a closed library must answer 0 and \"ez du aurkitu\"\n");
    ++failures;
  }
  if (hasieratu("no-such.dat", "no-such.idx", 1, "no-such.dat", "no-such.idx", 1) != 0) {
    fprintf(stderr, "hasieratu on missing files must answer 0\n");
    ++failures;
  }
  if (berreskuratu() != 1) {
    fprintf(stderr, "berreskuratu must answer 1\n");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
