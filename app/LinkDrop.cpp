#include "app/LinkDrop.h"

#include "ui/Drop.h"
#include "ui/Messages.h"

namespace app {

void TakeDroppedLinks(vcl::TWinControl& edit) {
    if (edit.HandleAllocated()) ui::DragAcceptFiles(edit.Handle(), true);
    edit.SetWindowProc([&edit, previous = edit.WindowProc()](vcl::TMessage& message) {
        if (message.Msg == ui::WM_DROPFILES) {
            edit.SetText(ui::DragQueryFile(reinterpret_cast<ui::HDROP>(message.WParam), 0));
            edit.SetFocus();
            return;
        }
        previous(message);
        // A window made again has its styles anew.
        if (message.Msg == ui::WM_CREATE) ui::DragAcceptFiles(edit.Handle(), true);
    });
}

}  // namespace app
