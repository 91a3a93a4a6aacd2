#pragma once
// A pair of bounds for random draws; stored as given, never ordered or checked.

class Range {
public:
    Range(float min, float max) : _min(min), _max(max) {}
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetMin(float v) { _min = v; }
    void SetMax(float v) { _max = v; }

private:
    float _min;
    float _max;
};
