#include "frontend/PacePlot.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "frontend/PaintKit.h"
#include "frontend/TextCache.h"
#include "ui/AbbrevationUtility.h"

namespace frontend {

namespace {

using paint::Hex;

// The game's own DejaVu files, read by FreeType: the same letters as on screen, without a font search.
class Fonts {
public:
    static cairo_font_face_t* Face(bool bold) {
        static Fonts fonts;
        return bold ? fonts._bold : fonts._regular;
    }

private:
    Fonts() {
        if (FT_Init_FreeType(&_library) != 0) _library = nullptr;
        _regular = Load(TextCache::RegularFont, CAIRO_FONT_WEIGHT_NORMAL);
        _bold = Load(TextCache::BoldFont, CAIRO_FONT_WEIGHT_BOLD);
    }
    // A missing file falls back on the font that the system names DejaVu Sans.
    cairo_font_face_t* Load(const char* file, cairo_font_weight_t weight) {
        FT_Face face = nullptr;
        if (!_library || FT_New_Face(_library, file, 0, &face) != 0)
            return cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, weight);
        cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
        static const cairo_user_data_key_t key{};
        cairo_font_face_set_user_data(cairoFace, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
        return cairoFace;
    }
    FT_Library _library = nullptr;
    cairo_font_face_t* _regular = nullptr;
    cairo_font_face_t* _bold = nullptr;
};
constexpr unsigned Ink = 0x1f2933, Muted = 0x5f6b7a, Grid = 0xe4e7eb, PanelBack = 0xf8f9fb, Frame = 0xc9ced6;

struct Box {
    double x, y, w, h;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

void Font(cairo_t* cr, double size, bool bold = false) {
    cairo_set_font_face(cr, Fonts::Face(bold));
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

// Text with its baseline at y and its left end (align 0), middle (0.5) or right end (1) at x.
void Text(cairo_t* cr, const std::string& text, double x, double y, unsigned rgb, double align = 0) {
    Hex(cr, rgb);
    cairo_move_to(cr, x - align * TextWidth(cr, text), y);
    cairo_show_text(cr, text.c_str());
}

// A vertical axis over a box: linear, or log10 of the value (values below the bottom sit on it).
struct Scale {
    double lo, hi;
    bool log;
    double Y(const Box& b, double v) const {
        double u = log ? std::log10(std::max(v, std::pow(10.0, lo))) : v;
        return b.bottom() - (u - lo) / (hi - lo) * b.h;
    }
};

Scale LogScale(const std::vector<PaceTrace>& runs, double PaceTrace::Sample::*field) {
    double smallest = 0, largest = 0;
    for (const PaceTrace& run : runs)
        for (const auto& s : run.samples) {
            const double v = s.*field;
            if (!(v >= 1) || !std::isfinite(v)) continue;
            smallest = smallest == 0 ? v : std::min(smallest, v);
            largest = std::max(largest, v);
        }
    if (largest < 1) return {0, 1, true};
    double lo = std::floor(std::log10(smallest)), hi = std::ceil(std::log10(largest));
    if (hi <= lo) hi = lo + 1;
    return {lo, hi, true};
}

// The time axis: game seconds from 0 to `span` across a box.
struct TimeAxis {
    double span;
    double X(const Box& b, double t) const { return b.x + std::clamp(t / span, 0.0, 1.0) * b.w; }
};

// "offline earnings invented" reads "offline earnings", "car station 2 bought" reads "car station 2": the
// label's place says that it happened; a region keeps its "bought" beside its "full".
std::string Shortened(const std::string& event) {
    auto endsWith = [&](const std::string& end) {
        return event.size() > end.size() && event.compare(event.size() - end.size(), std::string::npos, end) == 0;
    };
    if (endsWith(" invented")) return event.substr(0, event.size() - 9);
    if (endsWith(" bought") && event.rfind("region", 0) != 0) return event.substr(0, event.size() - 7);
    return event;
}

// The milestones worth a label: the level line itself shows every level.
bool Labelled(const Milestones::Entry& e) { return e.event.rfind("power plant level", 0) != 0; }

struct Label {
    std::string text, when;
    double target;  // x of the milestone
    double width;
    double left = 0;
    int row = 0;
    double money = 0;
};

// Places one strategy's labels, sorted by target, so that none overlaps, none passes the right end `to`
// and each stays near its mark: each label goes, centred on its mark, into the first row where it fits;
// when none of `most` rows has room, it goes into the row that ends earliest, just after that row's last
// label, unless it would pass `to` there: then a row of its own is added. Returns the rows used.
int PlaceLabels(std::vector<Label>& labels, double from, double to, double gap, int most) {
    std::vector<double> ends;  // right end of each row's last label
    for (Label& l : labels) {
        const double wanted = std::clamp(l.target - l.width / 2, from, std::max(from, to - l.width));
        int row = -1;
        for (std::size_t r = 0; r < ends.size() && row < 0; ++r)
            if (wanted >= ends[r] + gap) row = static_cast<int>(r);
        if (row < 0 && static_cast<int>(ends.size()) >= most) {
            const auto earliest = std::min_element(ends.begin(), ends.end());
            if (std::max(wanted, *earliest + gap) + l.width <= to) row = static_cast<int>(earliest - ends.begin());
        }
        if (row < 0) {
            ends.push_back(from - gap);
            row = static_cast<int>(ends.size()) - 1;
        }
        l.row = row;
        l.left = std::max(wanted, ends[row] + gap);
        ends[row] = l.left + l.width;
    }
    return static_cast<int>(ends.size());
}

void Dashed(cairo_t* cr, double u, bool on) {
    if (on) {
        const double dash[] = {4 * u, 4 * u};
        cairo_set_dash(cr, dash, 2, 0);
    } else {
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void Series(cairo_t* cr, const Box& b, const TimeAxis& time, const Scale& scale, const PaceTrace& run,
            const std::function<double(const PaceTrace::Sample&)>& value, bool steps, unsigned rgb, double width,
            double alpha = 1) {
    if (run.samples.empty()) return;
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y - width, b.w, b.h + 2 * width);
    cairo_clip(cr);
    // On a log scale nothing (zero) has no place: the line leaves a gap there.
    double lastY = 0;
    bool drawing = false;
    for (const auto& s : run.samples) {
        const double v = value(s);
        if (scale.log && !(v > 0)) {
            drawing = false;
            continue;
        }
        const double x = time.X(b, s.gameSeconds), y = scale.Y(b, v);
        if (!drawing) cairo_move_to(cr, x, y);
        else {
            if (steps) cairo_line_to(cr, x, lastY);
            cairo_line_to(cr, x, y);
        }
        drawing = true;
        lastY = y;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::Stroke(cr, rgb, width, alpha);
    cairo_restore(cr);
}

void PanelFrame(cairo_t* cr, const Box& b, const Scale& scale, double u, bool levels) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    paint::Fill(cr, PanelBack);
    Font(cr, 13 * u);
    if (levels) {
        const int top = static_cast<int>(scale.hi);
        int every = top <= 20 ? 5 : top <= 50 ? 10 : 25;
        if (b.h / (top / every) < 22 * u) every *= 2;  // ticks at least about 22 units apart
        for (int level = 0; level <= top; level += every) {
            const double y = scale.Y(b, level);
            cairo_move_to(cr, b.x, y);
            cairo_line_to(cr, b.right(), y);
            paint::Stroke(cr, Grid, 1 * u);
            Text(cr, std::to_string(level), b.x - 8 * u, y + 4.5 * u, Muted, 1);
        }
    } else {
        const int decades = static_cast<int>(scale.hi - scale.lo);
        const int every = decades > 8 ? 2 : 1;
        for (int k = static_cast<int>(scale.lo); k <= static_cast<int>(scale.hi); k += every) {
            const double y = scale.Y(b, std::pow(10.0, k));
            cairo_move_to(cr, b.x, y);
            cairo_line_to(cr, b.right(), y);
            paint::Stroke(cr, Grid, 1 * u);
            Text(cr, PacePlot::AmountLabel(std::pow(10.0, k)), b.x - 8 * u, y + 4.5 * u, Muted, 1);
        }
    }
}

// Text on a thin rim of the page's white, so that a leader or milestone line crossing it breaks off at
// its letters instead of running through them.
void HaloText(cairo_t* cr, const std::string& text, double x, double y, unsigned rgb, double u) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::Stroke(cr, 0xffffff, 4 * u);
    Text(cr, text, x, y, rgb);
}

// The title stands in the margin above its panel, on the white of the page: no line of the panel can
// pass under it.
void PanelTitle(cairo_t* cr, const Box& b, const std::string& title, const std::string& unit, double u) {
    const double baseline = b.y - 9 * u;
    Font(cr, 15 * u, true);
    const double w = TextWidth(cr, title);
    HaloText(cr, title, b.x, baseline, Ink, u);
    Font(cr, 13 * u);
    HaloText(cr, unit, b.x + w + 6 * u, baseline, Muted, u);
}

// The top of the level axis: 100 once a run passes level 50, else the next ten above the highest level,
// so that a short run's few levels are not pressed flat.
double LevelTop(const std::vector<PaceTrace>& runs) {
    int highest = 0;
    for (const PaceTrace& run : runs)
        for (const auto& s : run.samples) highest = std::max(highest, s.level);
    return highest > 50 ? 100 : std::max(10, (highest / 10 + 1) * 10);
}

double MoneyAt(const PaceTrace& run, double t) {
    auto it = std::lower_bound(run.samples.begin(), run.samples.end(), t,
                               [](const PaceTrace::Sample& s, double at) { return s.gameSeconds < at; });
    if (it == run.samples.end()) return run.samples.empty() ? 0 : run.samples.back().money;
    return it->money;
}

// "level 100 at 4h 39m, ends with 4.6B": what a strategy reached, for its legend entry.
std::string Summary(const PaceTrace& run) {
    if (run.samples.empty()) return "no samples";
    const int top = run.samples.back().level;
    double reached = 0;
    for (const auto& s : run.samples)
        if (s.level >= top) {
            reached = s.gameSeconds;
            break;
        }
    const std::string when = reached < 1 ? " from the start" : " at " + PacePlot::TimeLabel(reached);
    return "level " + std::to_string(top) + when + ", ends with " +
           AbbrevationUtility::AbbreviateNumber(run.samples.back().money);
}


// One painting of the chart: its layout in units (a pixel of the 1600x900 chart), then its layers from
// the back to the front.
class Chart {
public:
    Chart(cairo_t* cr, const std::vector<PaceTrace>& runs, int width, int height)
        : u(std::max(0.7, std::min(width / 1600.0, height / 900.0))),  // a small picture keeps its text readable
          _cr(cr), _runs(runs), _height(height), _left(96 * u), _right(width - 36 * u), _time{Span(runs)},
          _labels(runs.size()), _rows(runs.size(), 0) {}

    const double u;

    // Title, what was played, and the legend (one entry per strategy, wrapping when a row is full).
    // Returns the baseline of the legend's last row.
    double Header() {
        Font(_cr, 26 * u, true);
        Text(_cr, "Zentoria: the pace of play", _left, 44 * u, Ink);
        std::string played;
        for (std::size_t i = 0; i < _runs.size(); ++i)
            played += (i == 0 ? "" : i + 1 == _runs.size() ? " and " : ", ") + _runs[i].strategy;
        Font(_cr, 15 * u);
        // What was played, on one line where it fits, else on two, broken before "played by".
        const std::string what = "Money, income and power plant level over " + PacePlot::TimeLabel(_time.span) + " of game time,";
        const std::string who = std::string("played by the ") + (_runs.size() > 1 ? "autoplayer strategies " : "autoplayer strategy ") + played;
        double y = 70 * u;
        if (TextWidth(_cr, what + " " + who) <= _right - _left) {
            Text(_cr, what + " " + who, _left, y, Muted);
        } else {
            Text(_cr, what, _left, y, Muted);
            y += 20 * u;
            Text(_cr, who, _left, y, Muted);
        }
        double x = _left;
        y += 30 * u;
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            const std::string name = _runs[i].strategy, summary = Summary(_runs[i]);
            Font(_cr, 15 * u, true);
            const double nameWidth = TextWidth(_cr, name);
            Font(_cr, 13 * u);
            const double entry = 48 * u + nameWidth + TextWidth(_cr, summary);
            if (x > _left && x + entry > _right) {
                x = _left;
                y += 24 * u;
            }
            cairo_move_to(_cr, x, y - 5 * u);
            cairo_line_to(_cr, x + 30 * u, y - 5 * u);
            paint::Stroke(_cr, PacePlot::Colour(i), 4 * u);
            Font(_cr, 15 * u, true);
            Text(_cr, name, x + 40 * u, y, PacePlot::Colour(i));
            Font(_cr, 13 * u);
            Text(_cr, summary, x + 48 * u + nameWidth, y, Muted);
            x += entry + 36 * u;
        }
        return y;
    }

    // The milestone labels of each strategy in rows of their own from `stripTop` down, then the panels
    // in the height that is left.
    void Arrange(double stripTop) {
        _stripTop = stripTop;
        const Box across{_left, 0, _right - _left, 0};
        Font(_cr, LabelFont * u);
        int rows = 0;
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            for (const auto& e : _runs[i].milestones) {
                if (!Labelled(e)) continue;
                Label l{Shortened(e.event), PacePlot::TimeLabel(e.gameSeconds), _time.X(across, e.gameSeconds), 0};
                l.width = TextWidth(_cr, l.text + " " + l.when) + 12 * u;
                l.money = MoneyAt(_runs[i], e.gameSeconds);
                _labels[i].push_back(l);
            }
            std::stable_sort(_labels[i].begin(), _labels[i].end(), [](const Label& a, const Label& b) { return a.target < b.target; });
            _rows[i] = PlaceLabels(_labels[i], _left, _right, 10 * u, 3);
            rows += _rows[i];
        }
        // Each panel's title stands in the band above it; the milestones' leaders cross the money's band
        // straight down.
        const double top = stripTop + rows * RowHeight * u + (26 + TitleBand) * u;
        const double gap = (12 + TitleBand) * u, available = _height - 52 * u - top - 2 * gap;
        _money = {_left, top, _right - _left, available * 0.46};
        _income = {_left, _money.bottom() + gap, _right - _left, available * 0.30};
        _level = {_left, _income.bottom() + gap, _right - _left, available * 0.24};
        _moneyScale = LogScale(_runs, &PaceTrace::Sample::money);
        _levelScale.hi = LevelTop(_runs);
        _incomeScale = LogScale(_runs, &PaceTrace::Sample::incomePerSecond);
        const Scale buildings = LogScale(_runs, &PaceTrace::Sample::buildingsPerSecond);
        if (buildings.hi > buildings.lo + 0.5) {  // some building earned: its line shares the panel
            _incomeScale.lo = std::min(_incomeScale.lo, buildings.lo);
            _incomeScale.hi = std::max(_incomeScale.hi, buildings.hi);
            _buildings = true;
        }
    }

    void Panels() {
        PanelFrame(_cr, _money, _moneyScale, u, false);
        PanelFrame(_cr, _income, _incomeScale, u, false);
        PanelFrame(_cr, _level, _levelScale, u, true);
    }

    // Time ticks through every panel, labelled under the last.
    void TimeTicks() {
        const double step = PacePlot::TimeStep(_time.span);
        Font(_cr, 13 * u);
        for (double t = 0; t <= _time.span + 1e-6; t += step) {
            const double x = _time.X(_money, t);
            for (const Box* b : {&_money, &_income, &_level}) {
                cairo_move_to(_cr, x, b->y);
                cairo_line_to(_cr, x, b->bottom());
                paint::Stroke(_cr, Grid, 1 * u);
            }
            const std::string tick = PacePlot::TimeLabel(t);
            const double half = TextWidth(_cr, tick) / 2;
            Text(_cr, tick, std::clamp(x, _left + half, _right - half), _level.bottom() + 20 * u, Muted, 0.5);
        }
        Font(_cr, 13 * u, true);
        Text(_cr, "game time", _right, _level.bottom() + 42 * u, Ink, 1);
    }

    // A dashed line through the panels and a leader up to each label; the labels go on top of every
    // leader, so a leader from a higher row passes behind the labels below it.
    void MilestoneMarks() {
        for (bool labels : {false, true}) {
            double rowBase = _stripTop;
            for (std::size_t i = 0; i < _runs.size(); ++i) {
                for (const Label& l : _labels[i]) {
                    const double bottom = rowBase + (l.row + 1) * RowHeight * u;
                    labels ? Tag(l, bottom, PacePlot::Colour(i)) : Leader(l, bottom, PacePlot::Colour(i));
                }
                rowBase += _rows[i] * RowHeight * u;
            }
        }
    }

    // Each strategy's lines, and its milestones as rings on its money line.
    void Lines() {
        for (std::size_t i = 0; i < _runs.size(); ++i) {
            const unsigned rgb = PacePlot::Colour(i);
            // The money rises and falls with every purchase: a thinner line, so that two runs read through each other.
            Series(_cr, _money, _time, _moneyScale, _runs[i], [](const auto& s) { return s.money; }, false, rgb, 1.6 * u, 0.85);
            Series(_cr, _income, _time, _incomeScale, _runs[i], [](const auto& s) { return s.incomePerSecond; }, true, rgb,
                   2.6 * u);
            if (_buildings) {
                Dashed(_cr, 1.5 * u, true);
                Series(_cr, _income, _time, _incomeScale, _runs[i], [](const auto& s) { return s.buildingsPerSecond; }, true,
                       rgb, 2 * u);
                Dashed(_cr, u, false);
            }
            Series(_cr, _level, _time, _levelScale, _runs[i], [](const auto& s) { return double(s.level); }, true, rgb, 2.6 * u);
            for (const Label& l : _labels[i]) {
                paint::Circle(_cr, l.target, _moneyScale.Y(_money, l.money), 4.5 * u);
                paint::Fill(_cr, 0xffffff);
                paint::Circle(_cr, l.target, _moneyScale.Y(_money, l.money), 4.5 * u);
                paint::Stroke(_cr, rgb, 2 * u);
            }
        }
    }

    void Titles() {
        PanelTitle(_cr, _money, "Money", "log scale", u);
        PanelTitle(_cr, _income, "Income per second",
                   _buildings ? "log scale; solid: the regions, dashed: car stations and train" : "log scale", u);
        PanelTitle(_cr, _level, "Power plant level", "of 100", u);
        for (const Box* b : {&_money, &_income, &_level}) {
            cairo_rectangle(_cr, b->x, b->y, b->w, b->h);
            paint::Stroke(_cr, Frame, 1 * u);
        }
    }

private:
    static constexpr double RowHeight = 20, LabelFont = 12.5, TitleBand = 22;

    static double Span(const std::vector<PaceTrace>& runs) {
        double span = 1;
        for (const PaceTrace& run : runs) span = std::max(span, run.Duration());
        return span;
    }

    void Leader(const Label& l, double labelBottom, unsigned rgb) {
        Dashed(_cr, u, true);
        cairo_move_to(_cr, l.target, _money.y);
        cairo_line_to(_cr, l.target, _level.bottom());
        paint::Stroke(_cr, rgb, 1.1 * u, 0.3);
        Dashed(_cr, u, false);
        cairo_move_to(_cr, l.left + l.width / 2, labelBottom - 2 * u);
        cairo_line_to(_cr, l.target, _money.y - (TitleBand + 4) * u);
        cairo_line_to(_cr, l.target, _money.y);
        paint::Stroke(_cr, rgb, 1 * u, 0.6);
    }

    void Tag(const Label& l, double labelBottom, unsigned rgb) {
        const Box tag{l.left, labelBottom - (RowHeight - 2) * u, l.width, (RowHeight - 4) * u};
        paint::RoundRect(_cr, tag.x, tag.y, tag.w, tag.h, 4 * u);
        paint::Fill(_cr, 0xffffff);
        paint::RoundRect(_cr, tag.x, tag.y, tag.w, tag.h, 4 * u);
        paint::Stroke(_cr, rgb, 1 * u, 0.7);
        Font(_cr, LabelFont * u);
        const double x = l.left + 6 * u, baseline = labelBottom - 6.5 * u;
        Text(_cr, l.text, x, baseline, rgb);
        Text(_cr, l.when, x + TextWidth(_cr, l.text + " "), baseline, Muted);
    }

    cairo_t* _cr;
    const std::vector<PaceTrace>& _runs;
    double _height, _left, _right;
    TimeAxis _time;
    std::vector<std::vector<Label>> _labels;
    std::vector<int> _rows;
    double _stripTop = 0;
    Box _money{}, _income{}, _level{};
    Scale _moneyScale{0, 1, true}, _incomeScale{0, 1, true}, _levelScale{0, 100, false};
    bool _buildings = false;
};

}  // namespace

unsigned PacePlot::Colour(std::size_t n) {
    static const unsigned palette[] = {0x2563eb, 0xea580c, 0x059669, 0x9333ea, 0xdb2777, 0x6b7280};
    return palette[n % (sizeof palette / sizeof palette[0])];
}

double PacePlot::TimeStep(double seconds) {
    static const double steps[] = {1,    2,    5,     10,    15,    30,    60,    120,    300,    600,    900,
                                   1800, 3600, 7200,  10800, 21600, 43200, 86400, 172800, 604800, 1209600};
    for (double step : steps)
        if (seconds / step <= 12) return step;
    return std::ceil(seconds / 12 / 604800) * 604800;
}

std::string PacePlot::TimeLabel(double seconds) {
    long s = std::lround(std::max(0.0, seconds));
    if (s == 0) return "0";
    const long parts[] = {s / 86400, s / 3600 % 24, s / 60 % 60, s % 60};
    const char* units[] = {"d", "h", "m", "s"};
    std::string out;
    int shown = 0;
    for (int i = 0; i < 4 && shown < 2; ++i) {
        if (parts[i] == 0) {
            if (shown > 0) break;  // "1h", not "1h 0m 5s"
            continue;
        }
        if (!out.empty()) out += ' ';
        out += std::to_string(parts[i]);
        out += units[i];
        ++shown;
    }
    return out;
}

std::string PacePlot::AmountLabel(double value) {
    const int k = static_cast<int>(std::lround(std::log10(std::max(value, 1.0))));
    static const char* letters[] = {"", "K", "M", "B", "T", "Q"};
    if (k >= 18) return "1e" + std::to_string(k);
    std::string text(1 + k % 3, '0');
    text[0] = '1';
    text += letters[k / 3];
    return text;
}

void PacePlot::Paint(cairo_t* cr, const std::vector<PaceTrace>& runs, int width, int height) {
    Chart chart(cr, runs, width, height);
    Hex(cr, 0xffffff);
    cairo_paint(cr);
    const double legendBottom = chart.Header();
    chart.Arrange(legendBottom + 14 * chart.u);
    chart.Panels();
    chart.TimeTicks();
    chart.MilestoneMarks();
    chart.Lines();
    chart.Titles();
}

void PacePlot::Write(const std::vector<PaceTrace>& runs, int width, int height, const std::filesystem::path& file) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height));
    {
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
        Paint(cr.get(), runs, width, height);
    }
    cairo_surface_flush(surface.get());
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write --plot \"" + file.string() + "\": " + cairo_status_to_string(status));
}

}  // namespace frontend
