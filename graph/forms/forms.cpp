#include "forms.h"

#include "clpdata.h"
#include "gsettei.h"
#include "hasen.h"
#include "metadia.h"
#include "msettei.h"
#include "senkesu.h"
#include "sizebai.h"
#include "yomikomi.h"
#include "youshi.h"

namespace zg {

void bindFormCommands(GraphWindow& w) {
    bindMsetteiCommands(w);
    bindGsetteiCommands(w);
    bindHasenCommands(w);
    bindSenkesuCommands(w);
    bindYoushiCommands(w);
    bindMetadiaCommands(w);
    bindSizebaiCommands(w);
    bindClpdataCommands(w);
    bindYomikomiCommands(w);
}

} // namespace zg
