/*
 * Hands the main window to the bind function of each form in turn, so that the menu commands get
 * their handlers.
 */
#include "forms.h"

#include "box.h"
#include "clpdata.h"
#include "curve_editor.h"
#include "graphwin.h"
#include "gsettei.h"
#include "hanrei.h"
#include "hasen.h"
#include "info.h"
#include "insatsu.h"
#include "kankyou.h"
#include "kigou.h"
#include "language_menu.h"
#include "metadia.h"
#include "msettei.h"
#include "objmenu.h"
#include "picgrid.h"
#include "senkesu.h"
#include "sizebai.h"
#include "subscri.h"
#include "yomikomi.h"
#include "youshi.h"
#include "zukei.h"

namespace zg {

// A new form with menu commands needs its header included above and a call here. The window has to
// outlive its commands: bindGsetteiCommands, for one, stores a handler that holds w by reference.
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
    bindKigouCommands(w);
    bindHanreiCommands(w);
    bindBoxCommands(w);
    bindZukeiCommands(w);
    bindSubscriCommands(w);
    bindPicgridCommands(w);
    bindKankyouCommands(w);
    bindInfoCommands(w);
    bindInsatsuCommands(w);
    bindObjmenuCommands(w);
    bindCurveEditCommands(w);
    bindLanguageCommands(w);
}

} // namespace zg
