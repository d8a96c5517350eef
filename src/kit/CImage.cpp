#include "CImage.h"
#include "Environment.h"
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QString>

namespace {
QString ImageFolder() {
    std::string named = Environment::Get("TELVO_IMAGES");
    if (!named.empty()) {
        return QString::fromStdString(named);
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/images");
}
}  // namespace

std::unique_ptr<CImage> CImage::Load(int id) {
    if (id <= 0) {
        return nullptr;
    }
    QString path = ImageFolder() + QStringLiteral("/%1.png").arg(id);
    if (!QFile::exists(path)) {
        return nullptr;
    }
    auto* image = new QImage(path);
    if (image->isNull()) {
        delete image;
        return nullptr;
    }
    return std::unique_ptr<CImage>(new CImage(id, image));
}

std::unique_ptr<CImage> CImage::LoadFile(const std::string& path) {
    auto image = std::make_unique<QImage>();
    if (path.empty() || !image->load(QString::fromLocal8Bit(path.c_str())) || image->isNull()) return nullptr;
    return std::unique_ptr<CImage>(new CImage(0, image.release()));
}

CImage::CImage(int id, QImage* image) : id_(id), image_(image) {}

CImage::~CImage() { delete image_; }

int CImage::Width() const { return image_->width(); }

int CImage::Height() const { return image_->height(); }
