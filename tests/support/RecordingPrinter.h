// A printer for tests that records every operation, each printed item byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "roster/Printing.h"

namespace png::test {

// Keeps the operations in order. An item keeps its exact bytes, and `item_data` the address
// the printer was handed, so a test can tell that the text reached it without being copied.
class RecordingPrinter final : public Printer {
  public:
    struct Operation {
        enum Kind { kUnitCentimetres, kFontSize, kLeftCoordinate, kItem, kEndDocument } kind;
        double number = 0;  // font size or left coordinate
        std::string text;   // an item's bytes
        const char* item_data = nullptr;

        bool operator==(const Operation& other) const {
            return kind == other.kind && number == other.number && text == other.text;
        }
    };

    void SetUnitCentimetres() override { operations.push_back(Op(Operation::kUnitCentimetres)); }
    void SetFontSize(double points) override {
        operations.push_back(Op(Operation::kFontSize, points));
    }
    void SetLeftCoordinate(double left) override {
        operations.push_back(Op(Operation::kLeftCoordinate, left));
    }
    void PrintItem(std::string_view text) override {
        operations.push_back(Op(Operation::kItem, 0, text));
        operations.back().item_data = text.data();
    }
    void EndDocument() override { operations.push_back(Op(Operation::kEndDocument)); }

    // The operations of one printed roster: centimetres, 8 points, left -3, two items CR LF,
    // the roster as one item, end of document.
    static std::vector<Operation> OneDocument(std::string_view roster) {
        return {Op(Operation::kUnitCentimetres),    Op(Operation::kFontSize, 8),
                Op(Operation::kLeftCoordinate, -3), Op(Operation::kItem, 0, "\r\n"),
                Op(Operation::kItem, 0, "\r\n"),    Op(Operation::kItem, 0, roster),
                Op(Operation::kEndDocument)};
    }

    static Operation Op(Operation::Kind kind, double number = 0, std::string_view text = {}) {
        return Operation{kind, number, std::string(text), nullptr};
    }

    std::vector<Operation> operations;
};

}  // namespace png::test
