/*
 * WEP ignores its exit type and returns 1 in every case.
 */
#include "zepdll.h"

int16_t WEP(int16_t) { return 1; }
