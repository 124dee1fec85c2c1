/*
 * Lets drawing code run without a screen and keeps each command by kind, in call order; the order
 * between kinds is not kept, and Begin clears nothing, so the lists grow from frame to frame.
 */
#pragma once
#include <vector>

#include "frontend/Renderer.h"

// A renderer that draws nothing and remembers what it was asked to draw.
class RecordingRenderer : public frontend::Renderer {
public:
    RecordingRenderer(int w, int h) : _w(w), _h(h) {}
    int width() const override { return _w; }
    int height() const override { return _h; }
    void Begin(zt::Color) override { ++frames; }
    void Sprite(const frontend::SpriteCmd& c) override { sprites.push_back(c); }
    // Only the box is kept; the colour is dropped.
    void Fill(zt::Rect box, zt::Color) override { fills.push_back(box); }
    void Line(const frontend::LineCmd& c) override { lines.push_back(c); }
    void Label(const frontend::TextCmd& c) override { labels.push_back(c); }
    void End() override {}

    int frames = 0;
    std::vector<frontend::SpriteCmd> sprites;
    std::vector<zt::Rect> fills;
    std::vector<frontend::LineCmd> lines;
    std::vector<frontend::TextCmd> labels;

private:
    int _w, _h;
};
