#pragma once

// Whether the pixels drawn on one monitor reach its panel unchanged. The display servers answer
// this differently, so each has its own probe; all of them give this one answer.
struct OutputScaling {
    bool oneToOne;
    double factor; // 1 when 1:1, else the factor the server scales by (1.5 etc.)
};
