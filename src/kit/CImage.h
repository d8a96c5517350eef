#pragma once
#include <memory>
#include <string>

class QImage;

// An image loaded by its numeric resource id from the program's image folder: "images/<id>.png"
// beside the program, or the folder named by TELVO_IMAGES, or by its file. A missing image gives null.
class CImage {
public:
    static std::unique_ptr<CImage> Load(int id);
    // An image file (PNG, JPEG, BMP, GIF) by its path as the file system spells it; null when it cannot be read.
    static std::unique_ptr<CImage> LoadFile(const std::string& path);
    ~CImage();
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    int Id() const { return id_; }
    int Width() const;
    int Height() const;
    const QImage& ToQt() const { return *image_; }

private:
    CImage(int id, QImage* image);
    int id_;
    QImage* image_;
};
