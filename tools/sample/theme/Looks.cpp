#include "sample/theme/Looks.h"

#include <algorithm>
#include <sstream>

#include "base/Cipher.h"
#include "base/Gbk.h"
#include "base/Math.h"
#include "base/Random.h"
#include "sample/theme/SpeechBubbles.h"
#include "sample/theme/Things.h"

using namespace Palette;

namespace {

constexpr Color kOutline = 0xE0100828;
constexpr Color kBrightTints[] = {kPink, kCyan, kGold, kGreen, kOrange, kBlue, kViolet, kRed};

/// One frame's drawing: the canvas, and the look with its tint settled.
struct Job {
    CCanvas& c;
    Box box;
    Color tint;
    std::string caption;
    ButtonState state;

    bool IsOn() const { return state == ButtonState::Pushed; }
    bool IsHovered() const { return state == ButtonState::Hover; }
    Color Ink() const { return state == ButtonState::Gray ? 0xFFB4B1C9 : kWhite; }
    double Shorter() const { return std::min(box.width, box.height); }

    void Caption(const Box& in, double height, double align = 0.5) const {
        c.Text(caption, in, height, align).Stroke(WithAlpha(kOutline, 110), 2.2).Fill(Ink());
    }
    void ControlCaption(const Box& in, double align = 0.5) const {
        Caption(in, std::clamp(box.height * 0.48, 11.0, 22.0), align);
    }
};

void Button(const Job& j) {
    const Color face = j.IsHovered() ? Lighter(j.tint, 0.22) : j.IsOn() ? Darker(j.tint, 0.22) : j.tint;
    const Box body = j.box.Inset(1);
    const double radius = std::min(j.Shorter() * 0.36, 12.0);
    j.c.RoundRect(body, radius).Fill(Lighter(face, 0.12), Darker(face, 0.32)).Stroke(Lighter(face, 0.55), 1.2);
    if (!j.IsOn())
        j.c.RoundRect({3, 2.5, j.box.width - 6, body.height * 0.42}, radius - 2).Fill(0x48FFFFFF, 0x08FFFFFF);
    const double margin = std::min(6.0, j.box.width / 6);
    j.ControlCaption({margin, j.IsOn() ? 1.0 : 0.0, j.box.width - 2 * margin, j.box.height});
}

void Tab(const Job& j) {
    if (j.IsOn()) return Button({j.c, j.box, j.tint, j.caption, ButtonState::Normal});
    j.c.RoundRect(j.box.Inset(1), std::min(j.Shorter() * 0.36, 12.0))
        .Fill(Mix(0xE0221650, j.tint, j.IsHovered() ? 0.35 : 0.08));
    j.c.Stroke(WithAlpha(j.tint, 130), 1);
    j.ControlCaption({5, 0, j.box.width - 10, j.box.height});
}

void Choice(const Job& j, bool round) {
    const double side = std::min(j.Shorter() - 2, 16.0);
    const Box mark{1, (j.box.height - side) / 2, side, side};
    j.c.RoundRect(mark, round ? side : 4)
        .Fill(j.IsOn() ? j.tint : kNight)
        .Stroke(Lighter(j.tint, j.IsHovered() ? 0.8 : 0.35), 1.4);
    if (j.IsOn() && round) j.c.RoundRect(mark.Inset(side * 0.28), side).Fill(kWhite);
    if (j.IsOn() && !round) j.c.Text(Gbk::ToUtf8("√"), mark.Inset(2), side * 0.8).Fill(kWhite).Stroke(kWhite, 1);
    j.Caption({side + 7, 0, j.box.width - side - 8, j.box.height}, 12, 0);
}

/// A flat control usually lies over what it picks, a slot or a row, so its light is a wash and a frame that leave what
/// is under it readable; the frame's dark edge shows on pale rows as well as on dark ones.
void Flat(const Job& j) {
    if (j.IsHovered() || j.IsOn()) j.c.RoundRect(j.box.Inset(1), 5).Fill(WithAlpha(j.tint, j.IsOn() ? 72 : 48));
    if (j.IsOn()) {
        j.c.RoundRect(j.box.Inset(1.5), 5).Stroke(kOutline, 3);
        j.c.RoundRect(j.box.Inset(2), 4.5).Stroke(Lighter(j.tint, 0.2), 2);
    }
    j.ControlCaption({6, 0, j.box.width - 12, j.box.height});
}

void Panel(const Job& j) {
    j.c.RoundRect(j.box.Inset(1), 10)
        .Fill(Mix(0xD82A1D5E, j.tint, 0.14), 0xD8180F3C)
        .Stroke(WithAlpha(Lighter(j.tint, 0.3), 170), 1.2);
    j.c.Text(j.caption, {12, 4, j.box.width - 24, 22}, 13, 0).Fill(Lighter(j.tint, 0.7));
}

/// A panel that hides what lies under it, for a page shown over another one's frame, whose headers must not show.
void Sheet(const Job& j) {
    j.c.RoundRect(j.box.Inset(1), 10)
        .Fill(Mix(0xFF2A1D5E, j.tint, 0.14), 0xFF180F3C)
        .Stroke(WithAlpha(Lighter(j.tint, 0.3), 170), 1.2);
    j.c.Text(j.caption, {12, 4, j.box.width - 24, 22}, 13, 0).Fill(Lighter(j.tint, 0.7));
}

/// A page of text: the caption's parts, between " / ", are its heading and then its lines.
void Page(const Job& j) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t to = j.caption.find(" / ", from);
        parts.push_back(j.caption.substr(from, to - from));
        if (to == std::string::npos) break;
        from = to + 3;
    }
    Panel({j.c, j.box, j.tint, parts.front(), j.state});
    for (size_t line = 1; line < parts.size(); ++line) {
        const Box row{24, 44 + (static_cast<double>(line) - 1) * 30, j.box.width - 48, 22};
        j.c.Text(parts[line], row, 14, 0).Fill(kWhite);
    }
}

/// Opaque: a message box that opens over another dialog must not let that one's text show through.
void Dialog(const Job& j) {
    j.c.RoundRect(j.box.Inset(1.5), 14).Fill(0xFF33246F, 0xFF1A1142).Stroke(Lighter(j.tint, 0.35), 2.5);
    if (j.caption.empty()) return;
    const Box title{6, 6, j.box.width - 12, 26};
    j.c.RoundRect(title, 10).Fill(j.tint, Darker(j.tint, 0.35));
    j.Caption(title.Inset(6), 15);
}

void Inset(const Job& j) {
    j.c.RoundRect(j.box.Inset(0.5), 5).Fill(0xC80C0724).Stroke(WithAlpha(j.tint, 160), 1);
    j.Caption(j.box.Inset(4), 12);
}

void Combo(const Job& j) {
    Inset(j);
    const double x = j.box.width - 11, y = j.box.MidY();
    j.c.Polygon({{x - 4, y - 2}, {x + 4, y - 2}, {x, y + 3}}).Fill(kWhite);
}

void Bar(const Job& j) {
    j.c.RoundRect(j.box, std::min(j.Shorter() / 2, 8.0)).Fill(Lighter(j.tint, 0.4), Darker(j.tint, 0.2));
    j.ControlCaption(j.box.Inset(3));
}

void Badge(const Job& j) {
    j.c.RoundRect(j.box.Inset(1), j.Shorter())
        .Fill(Lighter(j.tint, 0.25), Darker(j.tint, 0.25))
        .Stroke(Lighter(j.tint, 0.7), 1.2);
    j.Caption(j.box.Inset(j.Shorter() * 0.16), j.box.height * 0.62);
}

void FancyText(const Job& j) {
    const double edge = std::clamp(j.box.height / 7, 2.0, 8.0);
    j.c.Text(j.caption, j.box.Inset(edge / 2 + 0.5), (j.box.height - edge) * 0.98).Stroke(kOutline, edge);
    j.c.Fill(Lighter(j.tint, 0.75), j.tint);
}

void Arrow(const Job& j) {
    const double r = j.Shorter() * 0.43, x = j.box.MidX(), y = j.box.MidY(), stem = r * 0.42, base = y + r * 0.08;
    j.c.Polygon({{x, y - r},
                 {x + r, base},
                 {x + stem, base},
                 {x + stem, y + r * 0.88},
                 {x - stem, y + r * 0.88},
                 {x - stem, base},
                 {x - r, base}});
    j.c.Stroke(kOutline, r * 0.3).Fill(Lighter(j.tint, 0.45), j.tint).Stroke(Lighter(j.tint, 0.85), r * 0.09);
}

void Lock(const Job& j) {
    const double s = j.Shorter(), x = j.box.MidX(), y = j.box.MidY();
    j.c.RoundRect({x - s * 0.2, y - s * 0.38, s * 0.4, s * 0.7}, s).Stroke(Lighter(j.tint, 0.6), s * 0.12);
    j.c.RoundRect({x - s * 0.36, y - s * 0.06, s * 0.72, s * 0.52}, s * 0.1).Fill(j.tint, Darker(j.tint, 0.3));
}

void Backdrop(const Job& j) {
    const double w = j.box.width, h = j.box.height;
    j.c.RoundRect(j.box, 0).Fill(kNight, Darker(j.tint, 0.5));
    j.c.Glow(w / 2, h * 1.05, w * 0.65, WithAlpha(kPink, 120));
    for (int beam = 0; beam < 6; ++beam) {
        const double from = w * (0.08 + beam * 0.168), to = w * (beam % 2 ? 0.05 + beam * 0.11 : 0.42 + beam * 0.12);
        const Color light = kBrightTints[beam % 3];
        j.c.Polygon({{from - 4, 0}, {from + 4, 0}, {to + w * 0.11, h}, {to - w * 0.11, h}})
            .Fill(WithAlpha(light, 64), WithAlpha(light, 0));
    }
    CRand chance(j.tint);
    const auto share = [&] { return chance.Next() / static_cast<double>(kRandMax); };
    for (int spark = 0; spark < 70; ++spark) {
        const double x = share() * w, y = share() * h * 0.85, radius = 2 + std::pow(share(), 4) * 30;
        j.c.Glow(x, y, radius, WithAlpha(Lighter(kBrightTints[spark % 3], 0.5), radius < 5 ? 230 : 60));
    }
    constexpr int kMeters = 40;
    for (int meter = 0; meter < kMeters; ++meter) {
        const double level = h * (0.04 + 0.1 * share() + 0.05 * std::sin(meter * 0.45));
        j.c.RoundRect({w * meter / kMeters + 2, h - level, w / kMeters - 4, level + 4}, 3)
            .Fill(WithAlpha(kCyan, 80), WithAlpha(kViolet, 30));
    }
    j.c.Text(j.caption, {w * 0.1, 0, w * 0.8, h}, h / 12).Stroke(kOutline, 7).Fill(kWhite, Lighter(j.tint, 0.4));
}

void Cover(const Job& j) {
    j.c.RoundRect(j.box.Inset(1), 8).Fill(j.tint, Darker(j.tint, 0.7)).Stroke(Lighter(j.tint, 0.6), 1.5);
    for (int ring = 1; ring <= 4; ++ring)
        j.c.Circle(j.box.MidX(), j.box.MidY(), j.Shorter() * 0.105 * ring).Stroke(0x30FFFFFF, j.Shorter() / 24);
    // Never smaller than a label's text, so that the words on a low cover still read.
    j.Caption(j.box.Inset(6), std::max(j.Shorter() / 4, 12.0));
}

void Face(const Job& j) {
    j.c.RoundRect(j.box.Inset(1), j.Shorter()).Fill(Lighter(j.tint, 0.45), j.tint);
    j.c.Text(j.caption, j.box.Inset(1), j.box.height * 0.9).Fill(0xFF5A2A10);
}

/// The caption's words, in rows of 26-pixel cells.
void Grid(const Job& j) {
    constexpr double kCell = 26;
    const int columns = std::max(1, static_cast<int>(j.box.width / kCell));
    std::istringstream words(j.caption);
    int cell = 0;
    for (std::string word; words >> word; ++cell) {
        Face({j.c,
              {cell % columns * kCell + 1, cell / columns * kCell + 1, kCell - 2, kCell - 2},
              j.tint,
              word,
              j.state});
    }
}

/// The height of a tooltip of one line.
constexpr double kTipLineHeight = 22;
/// A tip opens with its foot at the pointer, so its bubble stands this far above the foot, clear of a bar's button
/// wherever the pointer rests on it.
constexpr double kTipClearance = 30;

/// A tip covers what lies under it whole, so that the text beneath does not show through its own.
void Bubble(const Job& j, const Box& box) {
    j.c.RoundRect(box.Inset(1), 9).Fill(j.tint).Stroke(kViolet, 1.5);
}

/// A half dial that lights from the left over the top to the right, in three parts of five steps each. The caption is
/// the number of steps lit, 0 to 15. The parts end where the ShowTime lean meter's needle marks its levels.
void Dial(const Job& j) {
    constexpr double kPartEnds[] = {0, 53, 129, 180};
    constexpr Color kPartTints[] = {kGreen, kGold, kPink};
    constexpr int kSteps = 5;
    const double x = j.box.MidX(), y = j.box.height - 6, outer = std::min(j.box.width / 2, y) - 3, inner = outer * 0.74;
    const auto band = [&](double from, double to) {
        cairo_new_path(j.c.Cairo());
        cairo_arc(j.c.Cairo(), x, y, outer, kPi + from * kPi / 180, kPi + to * kPi / 180);
        cairo_arc_negative(j.c.Cairo(), x, y, inner, kPi + to * kPi / 180, kPi + from * kPi / 180);
        cairo_close_path(j.c.Cairo());
        return &j.c;
    };
    band(0, 180)->Fill(0xC8100828).Stroke(WithAlpha(kViolet, 200), 1.5);
    const int lit = std::clamp(LeadingInt(j.caption), 0, 3 * kSteps);
    for (int part = 0; part < 3 && lit > part * kSteps; ++part) {
        const double from = kPartEnds[part], span = kPartEnds[part + 1] - from;
        const double to = from + span * std::min(lit - part * kSteps, kSteps) / kSteps;
        band(from, to)->Fill(Lighter(kPartTints[part], 0.3), kPartTints[part]);
    }
    // The levels' marks on the rim.
    for (const double end : {kPartEnds[1], kPartEnds[2]}) {
        const double angle = kPi + end * kPi / 180;
        cairo_new_path(j.c.Cairo());
        cairo_move_to(j.c.Cairo(), x + inner * std::cos(angle), y + inner * std::sin(angle));
        cairo_line_to(j.c.Cairo(), x + outer * std::cos(angle), y + outer * std::sin(angle));
        j.c.Stroke(kWhite, 2);
    }
}

struct Style {
    std::string_view name;
    Color tint;
    void (*draw)(const Job&);
};

const Style kStyles[] = {
    {"button", kViolet, Button},
    {"tab", kPink, Tab},
    {"check", kPink, [](const Job& j) { Choice(j, false); }},
    {"radio", kPink, [](const Job& j) { Choice(j, true); }},
    {"flat", kViolet, Flat},
    {"panel", kViolet, Panel},
    {"sheet", kViolet, Sheet},
    {"page", kViolet, Page},
    {"dialog", kViolet, Dialog},
    {"inset", kViolet, Inset},
    {"combo", kViolet, Combo},
    {"bar", kCyan, Bar},
    {"badge", kPink, Badge},
    {"text", kGold, FancyText},
    {"digits", kGold, FancyText},
    {"arrow", kCyan, Arrow},
    {"lock", kGold, Lock},
    {"backdrop", kViolet, Backdrop},
    {"face", kGold, Face},
    {"faces", kGold, Grid},
    {"cover", kPink, Cover},
    {"label", 0xFFCFC6FF,
     [](const Job& j) {
         j.c.Text(j.caption, j.box, std::min(j.box.height * 0.75, 12 + j.box.height / 24), 0).Fill(j.tint);
     }},
    {"highlight", kPink, [](const Job& j) { j.c.RoundRect(j.box, 4).Fill(WithAlpha(j.tint, 110)); }},
    {"fill", kNight, [](const Job& j) { j.c.RoundRect(j.box, 0).Fill(j.tint); }},
    {"frame", kGold, [](const Job& j) { j.c.RoundRect(j.box.Inset(1.5), 9).Stroke(j.tint, 2.5); }},
    {"glow", kWhite, [](const Job& j) { j.c.Glow(j.box.MidX(), j.box.MidY(), j.Shorter() / 2, j.tint); }},
    // A light along a bar, with a mark at its middle, where the bar's ball must be.
    {"flare", kWhite,
     [](const Job& j) {
         j.c.Glow(j.box, j.tint);
         j.c.RoundRect({j.box.MidX() - 1.5, 0, 3, j.box.height}, 1.5).Fill(j.tint);
     }},
    {"ring", kCyan,
     [](const Job& j) { j.c.Circle(j.box.MidX(), j.box.MidY(), j.Shorter() * 0.42).Stroke(j.tint, j.Shorter() / 10); }},
    {"bubble", kWhite, [](const Job& j) { Bubble(j, j.box); }},
    {"bubble-above", kWhite,
     [](const Job& j) {
         Bubble(j, {0, 0, j.box.width, j.box.height - kTipClearance});
     }},
    // A tip of the bars along the screen's top: the pointer there is too high for the tip to open above it, so it
    // opens at the pointer, and its bubble, at the foot of the window, stands below the bar.
    {"bubble-below", kWhite,
     [](const Job& j) {
         Bubble(j, {0, j.box.height - kTipLineHeight, j.box.width, kTipLineHeight});
     }},
    {"speech", kViolet, [](const Job& j) { DrawSpeechBubble(j.c, LeadingInt(j.caption), j.tint); }},
    {"speech-input", kCyan, [](const Job& j) { DrawInputBubble(j.c, LeadingInt(j.caption), j.tint); }},
    {"dial", kGreen, Dial},
    {"blank", kWhite, [](const Job&) {}},
};

/// A thing, drawn on the middle of the picture; a caption that the thing does not carry is its nameplate below it.
/// As a button it is lit when hovered and sinks a little when pushed.
void Thing(const Job& j, const ThingKind& kind) {
    const bool plate = !kind.carriesCaption && !j.caption.empty();
    Box room = plate ? Box{0, 0, j.box.width, j.box.height * 0.78} : j.box;
    if (j.IsHovered()) j.c.Glow(room.MidX(), room.MidY(), std::min(room.width, room.height) * 0.6, 0x90FFFFFF);
    const double side = std::min(room.width, room.height), shift = j.IsOn() ? side * 0.03 : 0;
    cairo_save(j.c.Cairo());
    cairo_translate(j.c.Cairo(), room.MidX() - side / 2, room.MidY() - side / 2 + shift);
    cairo_scale(j.c.Cairo(), side / 100, side / 100);
    CSketch sketch(j.c, j.IsHovered() ? Lighter(j.tint, 0.2) : j.tint);
    kind.draw(sketch, kind.carriesCaption ? j.caption : std::string());
    cairo_restore(j.c.Cairo());
    if (!plate) return;
    const Box label{j.box.width * 0.1, room.height, j.box.width * 0.8, j.box.height - room.height - 2};
    j.c.RoundRect(label, label.height / 2).Fill(0xD8180F3C).Stroke(WithAlpha(j.tint, 200), 1.2);
    j.Caption(label.Inset(2), label.height * 0.75);
}

const ThingKind* FindThing(std::string_view name) {
    for (const auto things : {ItemThings(), FurnitureThings()}) {
        if (const auto found = std::ranges::find(things, name, &ThingKind::name); found != things.end()) return &*found;
    }
    return nullptr;
}

/// What a thing's look takes from the styles: its default tint.
constexpr Style kThingStyle{"thing", kPink, nullptr};

const Style& FindStyle(std::string_view name) {
    const auto found = std::ranges::find(kStyles, name, &Style::name);
    if (found == std::end(kStyles)) ThrowError("Paint", "no style is called \"%s\"", name);
    return *found;
}

Color FindTint(std::string_view name, const std::string& caption) {
    static const std::map<std::string_view, Color> s_named{
        {"night", kNight}, {"violet", kViolet}, {"pink", kPink}, {"cyan", kCyan}, {"gold", kGold},   {"green", kGreen},
        {"red", kRed},     {"orange", kOrange}, {"blue", kBlue}, {"gray", kGray}, {"white", kWhite}, {"black", kBlack}};
    if (name == "any") return kBrightTints[Crc32Buffer(AsBytes(caption)) % std::size(kBrightTints)];
    if (s_named.contains(name)) return s_named.at(name);
    const auto argb = ParseInt(name, 16);
    if (!argb) ThrowError("Paint", "no tint is called \"%s\"", name);
    return static_cast<Color>(*argb);
}

}  // namespace

std::vector<CCanvas> Paint(const Look& look) {
    const auto words = Gbk::Split(look.style, ':');
    const ThingKind* const thing = FindThing(words[0]);
    const Style& style = thing ? kThingStyle : FindStyle(words[0]);
    const Color tint = look.state == ButtonState::Gray ? Darker(kGray, 0.3)
                       : words.size() > 1              ? FindTint(words[1], look.caption)
                                                       : style.tint;
    constexpr std::string_view kDigits = "0123456789-";
    const bool isDigits = style.name == "digits";

    // A caption of several texts between bars, left after the name's braces, gives each frame the next. It is UTF-8,
    // whose bytes of a symbol are never a bar.
    std::vector<std::string> captions;
    std::istringstream texts(look.caption);
    for (std::string text; look.frames > 1 && std::getline(texts, text, '|');) captions.push_back(text);
    if (captions.empty()) captions.push_back(look.caption);
    std::vector<CCanvas> frames;
    for (size_t frame = 0; frame < (isDigits ? kDigits.size() : static_cast<size_t>(look.frames)); ++frame) {
        CCanvas& canvas = frames.emplace_back(look.size);
        const Box whole = canvas.Bounds();
        const Box box = look.inner.width > 0
                            ? Box{whole.MidX() - look.inner.width / 2.0, whole.MidY() - look.inner.height / 2.0,
                                  double(look.inner.width), double(look.inner.height)}
                            : whole;
        cairo_translate(canvas.Cairo(), box.MidX(), box.MidY());
        cairo_rotate(canvas.Cairo(), look.angle * kPi / 180);
        cairo_translate(canvas.Cairo(), -box.MidX(), -box.MidY());
        const double pulse = 0.45 * std::sin(kPi * static_cast<double>(frame) / look.frames);
        const Job job{canvas, box, Lighter(tint, pulse), captions[frame % captions.size()], look.state};
        if (isDigits) style.draw({canvas, box, tint, std::string(1, kDigits[frame]), look.state});
        else if (thing) Thing(job, *thing);
        else style.draw(job);
    }
    return frames;
}
