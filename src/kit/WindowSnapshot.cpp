#include "WindowSnapshot.h"
#include "CWindow.h"
#include "Environment.h"
#include "Path.h"
#include <QPixmap>
#include <QString>
#include <QWidget>

bool WindowSnapshot::Save(CWindow& window, const std::string& name) {
    const std::string folder = Environment::Get("TELVO_SNAPSHOTS");
    if (folder.empty()) {
        return false;
    }
    return SaveAs(window, Path::Join(folder, name + ".png"));
}

bool WindowSnapshot::SaveAs(CWindow& window, const std::string& path) {
    return window.Native()->grab().save(QString::fromStdString(path), "PNG");
}
