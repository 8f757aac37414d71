#include "forms.h"

#include "hasen.h"
#include "msettei.h"
#include "senkesu.h"
#include "yomikomi.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
    bindYomikomiCommands(w);
}

} // namespace zg
