// Pages kept on disk: every kind of item comes back as it was laid out, any page in any order,
// and the file's name is gone as soon as it is open.
#include "ReportPageFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

ReportPage Sample(int number) {
    ReportPage page;
    page.landscape = number % 2 == 1;
    page.items.push_back(PageText{10.5, 20.25, 100, "Pagina " + std::to_string(number) + " \xE8\x80", {true, 9.5, true},
                                  TextAlign::Right});
    page.items.push_back(PageText{0, 0, 0, "", {}, TextAlign::Center});
    page.items.push_back(PageLine{1, 2, 3, 4, 0.75});
    page.items.push_back(PageRect{5, 6, 7, 8, 0, true});
    page.items.push_back(PageImage{28, 28, 60, 30, "/dati/loghi/logo " + std::to_string(number) + ".png"});
    return page;
}

void ExpectSame(const ReportPage& read, const ReportPage& laid) {
    ASSERT_EQ(read.landscape, laid.landscape);
    ASSERT_EQ(read.items.size(), laid.items.size());
    for (size_t i = 0; i < laid.items.size(); ++i) {
        ASSERT_EQ(read.items[i].index(), laid.items[i].index()) << i;
        if (const auto* text = std::get_if<PageText>(&laid.items[i])) {
            const auto& back = std::get<PageText>(read.items[i]);
            EXPECT_EQ(back.text, text->text);
            EXPECT_EQ(back.font, text->font);
            EXPECT_EQ(back.align, text->align);
            EXPECT_EQ(back.x, text->x);
            EXPECT_EQ(back.y, text->y);
            EXPECT_EQ(back.width, text->width);
        } else if (const auto* line = std::get_if<PageLine>(&laid.items[i])) {
            const auto& back = std::get<PageLine>(read.items[i]);
            EXPECT_EQ(back.x2, line->x2);
            EXPECT_EQ(back.thickness, line->thickness);
        } else if (const auto* rect = std::get_if<PageRect>(&laid.items[i])) {
            const auto& back = std::get<PageRect>(read.items[i]);
            EXPECT_EQ(back.height, rect->height);
            EXPECT_EQ(back.filled, rect->filled);
            EXPECT_EQ(back.thickness, rect->thickness);
        } else {
            const auto& back = std::get<PageImage>(read.items[i]);
            EXPECT_EQ(back.path, std::get<PageImage>(laid.items[i]).path);
            EXPECT_EQ(back.width, std::get<PageImage>(laid.items[i]).width);
        }
    }
}

}  // namespace

TEST(ReportPageFileTest, PagesComeBackInAnyOrderAndNoFileIsLeft) {
    ScratchFolder scratch;
    ScopedEnvironment tmp{"TMPDIR", scratch.Path().c_str()};
    {
        ReportPageFile pages;
        ASSERT_TRUE(pages.Ok());
        for (int number = 0; number < 5; ++number) pages.Page(Sample(number));
        EXPECT_EQ(pages.Count(), 5);
        for (int number : {4, 0, 2, 2, 1, 3}) {
            ReportPage read;
            ASSERT_TRUE(pages.Read(number, read)) << number;
            ExpectSame(read, Sample(number));
        }
        pages.Page(Sample(5));  // written after reads: appended, not over a page read
        ReportPage read;
        ASSERT_TRUE(pages.Read(5, read));
        ExpectSame(read, Sample(5));
        ASSERT_TRUE(pages.Read(4, read));
        ExpectSame(read, Sample(4));
        EXPECT_FALSE(pages.Read(6, read));
        EXPECT_FALSE(pages.Read(-1, read));
        size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
            files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 0u) << "the file has no name while it is open";
    }
}
