#include "WindowSnapshot.h"
#include "CWindow.h"
#include "Environment.h"
#include "Path.h"
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <algorithm>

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

bool WindowSnapshot::SaveWithMenuOpen(CWindow& window, int menu, const std::string& name) {
    const std::string folder = Environment::Get("TELVO_SNAPSHOTS");
    QMenuBar* bar = window.NativeMenuBar();
    QMenu* popup = window.NativeMenu(menu);
    if (folder.empty() || bar == nullptr || popup == nullptr) return false;
    const QPixmap base = window.Native()->grab();
    popup->ensurePolished();
    popup->resize(popup->sizeHint());
    const QPixmap dropped = popup->grab();
    const QPoint at = bar->mapTo(window.Native(), bar->actionGeometry(popup->menuAction()).bottomLeft());
    QImage image(std::max(base.width(), at.x() + dropped.width()), std::max(base.height(), at.y() + dropped.height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, base);
    painter.drawPixmap(at, dropped);
    painter.end();
    return image.save(QString::fromStdString(Path::Join(folder, name + ".png")), "PNG");
}

std::uint32_t WindowSnapshot::ClientPixel(CWindow& window, int x, int y) {
    const QImage image = window.Host()->grab().toImage();
    if (!image.valid(x, y)) {
        return 0;
    }
    return static_cast<std::uint32_t>(image.pixel(x, y)) & 0xFFFFFFu;
}

std::vector<std::uint32_t> WindowSnapshot::ClientPixels(CWindow& window, int left, int top, int right, int bottom) {
    const QImage image = window.Host()->grab().toImage();
    std::vector<std::uint32_t> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.valid(x, y)) pixels.push_back(static_cast<std::uint32_t>(image.pixel(x, y)) & 0xFFFFFFu);
    return pixels;
}
