#pragma once
#include "ErrorSink.h"
#include "MessageCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A test of services that show boxes through the error sink: the catalogue built beside the tests is
// open, and every box is recorded as "caption|text" in boxes_.
class BoxRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMessageCatalogue();
        ErrorSink::SetHandler([this](const std::string& caption, const std::string& text) {
            boxes_.push_back(caption + "|" + text);
        });
    }
    void TearDown() override {
        ErrorSink::SetHandler(nullptr);
        CloseMessageCatalogue();
    }

    std::vector<std::string> boxes_;
};
