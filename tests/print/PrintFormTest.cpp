// Forms drawn under the printed pages: each command becomes its drawing in tenths of the
// character width (10 pixels on the recording device at 10 points) and of the line height (20).
#include "PrintTestFixture.h"
#include "kit/RecordingPrintDevice.h"
#include "print/PrintForm.h"

namespace {

const std::vector<std::string> ExampleForm = {
    "* modulo di prova",
    "L01 0000 0050 0800 0050",
    "R25 0000 0000 0800 0010",
    "R05 0000 0000 0800 0010",
    "R16 0000 0000 0010 0010",
    "L01 0000 0050",
    "T12 0010 0020 FATTURA",
    " L01 0000 0000 0100 0000",
    "L21 0000 0000 0100 0000",
    "t31 0000 0000 X",
    "t08 0020 0030 plain",
    "R35 0010 0020 0030 0040",
    "T10 0010",
    "B 0000 0000 0100 0050 logo.png",
    "b 0000 0000 0100 0050 manca.png",
};

class PrintFormTest : public PrintTest {};

TEST_F(PrintFormTest, TheExampleLinesDrawExactlyAndFaultyLinesAreSkipped) {
    folder.Write("LOGO.PNG", "not really an image, but readable");
    PrintForm form;
    form.Load(ExampleForm);
    EXPECT_EQ(form.LineCount(), 15);
    EXPECT_EQ(form.Faults(), (std::vector<std::string>{
                                 "Intensita' di riempimento errata in linea 5.",
                                 "Errore di sintassi nel modulo alla linea 6",
                                 "Dimensione penna errata alla linea 9",
                                 "Dimensione font errata in linea 10.",
                             }));
    RecordingPrintDevice device;
    form.Draw(device, 10, 20, folder.Path());
    const std::vector<std::string> expected = {
        "line 0,100-800,100 w1",
        "rect 0,0-800,20 fill d7d7d7 nooutline",
        "rect 0,0-800,20 fill d7d7d7 outline w1",
        "font 1 b1 i0 12",
        "text 10,40 [FATTURA]",
        "font 1 b0 i0 8",
        "text 20,60 [plain]",
        "rect 10,40-30,80 fill 878787 nooutline",
        "font 1 b1 i0 10",
        "text 10,0 []",
        "image 0,0-100,100 " + folder.File("LOGO.PNG"),
    };
    EXPECT_EQ(device.Operations(), expected);
}

TEST_F(PrintFormTest, RectangleOutlinesTakeThePenOfTheLastLine) {
    PrintForm form;
    form.Load({"R00 0000 0000 0010 0010", "L03 0000 0000 0010 0000", "R15 0000 0000 0010 0010"});
    RecordingPrintDevice device;
    form.Draw(device, 8, 16, "");
    EXPECT_EQ(device.Operations(), (std::vector<std::string>{"rect 0,0-8,16 fill ffffff outline w1",
                                                             "line 0,0-8,0 w3",
                                                             "rect 0,0-8,16 fill 878787 outline w3"}));
}

// A faulty line is reported once for the whole print, however many pages and copies it has.
TEST_F(PrintFormTest, AFormFaultIsShownOncePerPrintAndTheFormIsDrawnOnEveryPage) {
    folder.Write("MODULO.SRC", "L01 0000 0050 0800 0050\r\nR40 0000 0000 0010 0010\r\n");
    PrintLinesRecord record({{"a"}, {"\f"}, {"b"}});
    capture.job.formName = "modulo.src";  // found whatever the case of its letters
    capture.job.copies = 2;
    const std::vector<std::string> ops = capture.PrintOperations(record);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Intensita' di riempimento errata in linea 2."}));
    int rules = 0;
    for (const std::string& op : ops) rules += op == "line 0,100-800,100 w1";
    EXPECT_EQ(rules, 4);  // two pages, two copies each
    EXPECT_TRUE(capture.job.formName.empty()) << "the form is a setting of one print";
}

}  // namespace
