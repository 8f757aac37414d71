#include "forms.h"

#include "box.h"
#include "hasen.h"
#include "kigou.h"
#include "msettei.h"
#include "senkesu.h"
#include "subscri.h"
#include "zukei.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
    bindKigouCommands(w);
    bindBoxCommands(w);
    bindZukeiCommands(w);
    bindSubscriCommands(w);
}

} // namespace zg
