#pragma once
#include "CWindow.h"

#include <memory>
#include <string>

class CImage;

// The window shown while the program starts, 450 x 283 pixels; the application timer closes it once
// the common database is connected. It shows the start picture stretched into its frame: the image
// 8000 of the program's images when one is installed, else the program's own picture drawn here (a
// plain card with the product's name). There is no remote-desktop session on this platform, so the
// session's picture 6000 is never chosen.
class QVStartWindow : public CWindow {
public:
    static constexpr int Picture = 8000;
    static constexpr int RemoteSessionPicture = 6000;

    explicit QVStartWindow(const std::string& productTitle);
    ~QVStartWindow() override;

    void Draw(CPainter& painter) override;
    // The picture chosen for a session (remote or not).
    static int PictureFor(bool remoteSession) { return remoteSession ? RemoteSessionPicture : Picture; }
    bool HasInstalledPicture() const { return picture_ != nullptr; }

private:
    void DrawOwnPicture(CPainter& painter, const PixelRect& area) const;

    std::string productTitle_;
    std::unique_ptr<CImage> picture_;
};
