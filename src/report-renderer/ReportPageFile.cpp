#include "ReportPageFile.h"
#include "platform/TempFileName.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

class Writer {
public:
    template <class T>
    void Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void Put(const std::string& text) {
        Put(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    void Put(const PageFont& font) {
        Put(font.fixedPitch);
        Put(font.size);
        Put(font.bold);
    }
    void Item(const PageText& text) {
        Put(text.x), Put(text.y), Put(text.width), Put(text.text), Put(text.font), Put(text.align);
    }
    void Item(const PageLine& line) { Put(line.x1), Put(line.y1), Put(line.x2), Put(line.y2), Put(line.thickness); }
    void Item(const PageRect& rect) {
        Put(rect.x), Put(rect.y), Put(rect.width), Put(rect.height), Put(rect.thickness), Put(rect.filled);
    }
    void Item(const PageImage& image) {
        Put(image.x), Put(image.y), Put(image.width), Put(image.height), Put(image.path);
    }
    std::string bytes;
};

class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    bool Ok() const { return ok_; }
    template <class T>
    void Get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!Take(sizeof value)) return;
        std::memcpy(&value, bytes_.data() + at_ - sizeof value, sizeof value);
    }
    void Get(std::string& text) {
        std::uint32_t size = 0;
        Get(size);
        if (!Take(size)) return;
        text.assign(bytes_, at_ - size, size);
    }
    void Get(PageFont& font) {
        Get(font.fixedPitch);
        Get(font.size);
        Get(font.bold);
    }
    void Item(PageText& text) {
        Get(text.x), Get(text.y), Get(text.width), Get(text.text), Get(text.font), Get(text.align);
    }
    void Item(PageLine& line) { Get(line.x1), Get(line.y1), Get(line.x2), Get(line.y2), Get(line.thickness); }
    void Item(PageRect& rect) {
        Get(rect.x), Get(rect.y), Get(rect.width), Get(rect.height), Get(rect.thickness), Get(rect.filled);
    }
    void Item(PageImage& image) {
        Get(image.x), Get(image.y), Get(image.width), Get(image.height), Get(image.path);
    }

private:
    bool Take(size_t size) {
        if (!ok_ || size > bytes_.size() - at_) return ok_ = false;
        at_ += size;
        return true;
    }
    const std::string& bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

template <size_t I = 0>
bool ReadItem(Reader& reader, std::uint8_t kind, PageItem& item) {
    if constexpr (I < std::variant_size_v<PageItem>) {
        if (kind != I) return ReadItem<I + 1>(reader, kind, item);
        std::variant_alternative_t<I, PageItem> shape;
        reader.Item(shape);
        item = std::move(shape);
        return reader.Ok();
    } else {
        return false;
    }
}

}  // namespace

ReportPageFile::ReportPageFile() {
    char path[4096];
    if (!CreateTempFileName("RP", path, sizeof path)) return;
    file_ = std::fopen(path, "w+b");
    std::remove(path);
}

ReportPageFile::~ReportPageFile() {
    if (file_) std::fclose(file_);
}

void ReportPageFile::Page(const ReportPage& page) {
    if (!Ok()) return;
    Writer writer;
    writer.Put(page.landscape);
    writer.Put(static_cast<std::uint32_t>(page.items.size()));
    for (const PageItem& item : page.items) {
        writer.Put(static_cast<std::uint8_t>(item.index()));
        std::visit([&](const auto& shape) { writer.Item(shape); }, item);
    }
    if (std::fseek(file_, offsets_.back(), SEEK_SET) != 0 ||
        std::fwrite(writer.bytes.data(), 1, writer.bytes.size(), file_) != writer.bytes.size()) {
        failed_ = true;
        return;
    }
    offsets_.push_back(offsets_.back() + static_cast<long>(writer.bytes.size()));
}

bool ReportPageFile::Read(int index, ReportPage& page) const {
    if (!file_ || index < 0 || index >= Count()) return false;
    const size_t at = static_cast<size_t>(index);
    std::string bytes(static_cast<size_t>(offsets_[at + 1] - offsets_[at]), '\0');
    if (std::fflush(file_) != 0 || std::fseek(file_, offsets_[at], SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return false;
    Reader reader(bytes);
    ReportPage read;
    std::uint32_t count = 0;
    reader.Get(read.landscape);
    reader.Get(count);
    for (std::uint32_t i = 0; i < count && reader.Ok(); ++i) {
        std::uint8_t kind = 0;
        reader.Get(kind);
        PageItem item;
        if (!ReadItem(reader, kind, item)) return false;
        read.items.push_back(std::move(item));
    }
    if (!reader.Ok()) return false;
    page = std::move(read);
    return true;
}
