#include "WindowSnapshot.h"
#include "CWindow.h"
#include "Environment.h"
#include "Path.h"
#include <QImage>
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
