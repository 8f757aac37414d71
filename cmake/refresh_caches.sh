#!/bin/sh
# After an install or uninstall under PREFIX itself (never into a DESTDIR, where a package is being
# built): the desktop's caches learn of the entry, the file type and the icons, with whichever of their
# tools are installed. Usage: refresh_caches.sh PREFIX
prefix=$1
share=$prefix/share
if command -v update-desktop-database >/dev/null 2>&1 && [ -d "$share/applications" ]; then
    update-desktop-database -q "$share/applications" || echo "note: update-desktop-database failed"
fi
if command -v update-mime-database >/dev/null 2>&1 && [ -d "$share/mime/packages" ]; then
    update-mime-database "$share/mime" || echo "note: update-mime-database failed"
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -d "$share/icons/hicolor" ]; then
    gtk-update-icon-cache -q -f -t "$share/icons/hicolor" || echo "note: gtk-update-icon-cache failed"
fi
exit 0
