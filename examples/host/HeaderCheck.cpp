// The installed headers compile on their own: this source includes OrnUtl.h and nothing else.
#include <OrnUtl.h>
