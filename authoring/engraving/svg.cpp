/*
 * Reads an SVG page into a Drawing made of coloured fills. Reader first collects the glyph
 * outlines by id, then walks the groups in document order and gathers fills: glyphs keep their
 * outline and a place, filled paths go in as they are, and strokes become outlines through the pen
 * functions. Numbers, path data and colours are all picked out by numbers_in, which skips whatever
 * is not a number. The order of the fills matters, as a rim may replace the fill just before it.
 */
#include "authoring/engraving/svg.h"

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "authoring/engraving/stroke.h"
#include "authoring/graphics/theme.h"

namespace woodshed::authoring {
namespace {

/// Rectangles are sized in steps of this, so that stems which are nearly alike share an outline.
constexpr double rectangle_step = 0.05;

/// The numbers in `text`, whatever stands between them.
std::vector<double> numbers_in(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next < end;) {
        double number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error == std::errc{}) {
            numbers.push_back(number);
        }
        // A failed parse may leave `after` where it began, so the scan moves on by at least one
        // character. "M 10.5 -3" gives 10.5 and -3, and "none" gives an empty list.
        next = std::max(after, next + 1);
    }
    return numbers;
}

/// Older versions of Cairo write a property into `style`, newer ones as an attribute.
std::string_view property(pugi::xml_node node, const std::string& name) {
    const std::string_view style = node.attribute("style").value();
    const std::size_t start = style.find(name + ':');
    if (start == std::string_view::npos) {
        return node.attribute(name.c_str()).value();
    }
    // Without a semicolon, find gives npos and the value runs to the end. The view points into the
    // document, which must outlive it.
    const std::string_view rest = style.substr(start + name.size() + 1);
    return rest.substr(0, rest.find(';'));
}

Colour colour_of(std::string_view rgb) {
    const std::vector<double> percent = numbers_in(rgb);
    // Red at 100, 0, 0 differs in its first two numbers and gives rust, while grey at 50, 50, 50
    // falls through to pencil. Text with fewer than two numbers throws std::out_of_range.
    if (percent.at(0) != percent.at(1)) {
        return palette::rust;
    }
    if (percent[0] == 0) {
        return palette::ink;
    }
    return percent[0] == 100 ? palette::paper : palette::pencil;
}

/// Cairo writes absolute moves, lines and curves only, and a needless move after closing a path.
Outline read_path(std::string_view data) {
    constexpr std::string_view commands = "MLCZ";
    Outline path;
    for (std::size_t start = data.find_first_of(commands); start != std::string_view::npos;) {
        const std::size_t end = data.find_first_of(commands, start + 1);
        const std::vector<double> numbers = numbers_in(data.substr(start, end - start));
        const auto point = [&](int n) { return Point{numbers.at(2 * n), numbers.at(2 * n + 1)}; };
        // A move with no command after it draws nothing, and would add a stray point to the bounds
        // and the point count. "M 0 0 L 4 0 L 4 2 Z M 0 0" keeps three points.
        if (data[start] == 'M' && end != std::string_view::npos) {
            path.move_to(point(0));
        } else if (data[start] == 'L') {
            path.line_to(point(0));
        } else if (data[start] == 'C') {
            path.curve_to(point(0), point(1), point(2));
        }
        start = end;
    }
    return path;
}

// A move or a line brings one point and a curve three, so a single curve makes the counts differ.
bool is_polygon(const Outline& outline) {
    return outline.steps().size() == outline.points().size();
}

class Reader {
public:
    Drawing read(pugi::xml_node svg) {
        // The glyphs must be known before the walk, since read_glyph looks them up and throws on
        // an id that is not there. The "#" makes the key match the form of the reference.
        for (const pugi::xpath_node& glyph : svg.select_nodes("defs//*[@id]")) {
            m_glyphs[fmt::format("#{}", glyph.node().attribute("id").value())] =
                read_path(glyph.node().child("path").attribute("d").value());
        }
        read_children(svg);

        Drawing drawing;
        for (const Fill& fill : m_fills) {
            drawing += {fill.outline, fill.colour, fill.at};
        }
        return drawing;
    }

private:
    // Elements with other names are passed over, so glyph definitions are not drawn where they are
    // defined.
    void read_children(pugi::xml_node parent) {
        for (const pugi::xml_node node : parent) {
            const std::string_view name = node.name();
            if (name == "g") {
                read_children(node);
            } else if (name == "use") {
                read_glyph(node);
            } else if (name == "path") {
                read_shape(node);
            }
        }
    }

    // The colour is taken from the group around the glyph. Its place stays apart from the outline,
    // so that repeated glyphs have the same outline.
    void read_glyph(pugi::xml_node use) {
        m_fills.push_back({m_glyphs.at(use.attribute("xlink:href").value()),
                           colour_of(property(use.parent(), "fill")),
                           {use.attribute("x").as_double(), use.attribute("y").as_double()}});
    }

    void read_shape(pugi::xml_node node) {
        const std::vector<double> matrix =
            numbers_in(node.attribute("transform").as_string("1 0 0 1 0 0"));
        // With "matrix(0.5 0 0 -0.5 10 20)", the point (4, 2) goes to (12, 19).
        const Outline path = read_path(node.attribute("d").value()).transformed([&](Point p) {
            return Point{matrix.at(0) * p.x + matrix.at(2) * p.y + matrix.at(4),
                         matrix.at(1) * p.x + matrix.at(3) * p.y + matrix.at(5)};
        });
        if (property(node, "fill") != "none") {
            add(path, colour_of(property(node, "fill")));
        } else if (path.points().size() > 1) {
            // The pen's width and dashes are given before the transform, so they need its scale as
            // well. The first number serves for both directions, which supposes an even scale
            // without rotation.
            read_stroke(node, path, std::abs(matrix[0]));
        }
    }

    void read_stroke(pugi::xml_node node, const Outline& path, double scale) {
        const double width = numbers_in(property(node, "stroke-width")).at(0) * scale;
        const std::vector<double> pattern = numbers_in(property(node, "stroke-dasharray"));
        const Colour colour = colour_of(property(node, "stroke"));
        // Closed paths are told apart by their text, because read_path does not record a Z.
        if (std::string_view{node.attribute("d").value()}.find('Z') != std::string_view::npos) {
            add_rim(path, width, colour);
        } else if (pattern.empty()) {
            add(stroked(path, width), colour);
        } else {
            // A dashed path is taken as one straight line from its first point to its last. A
            // pattern of a single number serves as both dash and gap.
            for (const Outline& dash : dashes(path.points().front(), path.points().back(),
                                              pattern.front() * scale, pattern.back() * scale)) {
                add(stroked(dash, width), colour);
            }
        }
    }

    /// LilyPond rounds a stem or a beam by going around its fill with a pen. One larger polygon
    /// takes the place of both; slurs do without their rim.
    void add_rim(const Outline& path, double width, Colour colour) {
        if (!is_polygon(path)) {
            return;
        }
        // The pen runs along the edge, so half of its width lies outside the fill.
        const Outline whole = grown(path, width / 2);
        // Looks no further back than the latest fill, so a rim has to follow its own fill
        // directly. A rim that does not enclose it is added on top.
        if (!m_fills.empty() && whole.bounds().contains(m_fills.back().bounds())) {
            m_fills.pop_back();
        }
        add(whole, colour);
    }

    void add(const Outline& outline, Colour colour) {
        if (!outline.is_rectangle()) {
            m_fills.push_back({outline, colour});
            return;
        }
        // A width of 0.13 becomes 0.15, and 0.12 becomes 0.10. The outline starts at zero and the
        // place is kept beside it, so that equal sizes give equal outlines wherever they stand.
        const auto step = [](double x) { return std::round(x / rectangle_step) * rectangle_step; };
        const Rect area = outline.bounds();
        m_fills.push_back({Outline::rectangle({0, 0, step(area.width), step(area.height)}), colour,
                           area.origin()});
    }

    std::map<std::string, Outline> m_glyphs;
    std::vector<Fill> m_fills;
};

}  // namespace

Drawing read_svg(std::string_view svg) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(svg.data(), svg.size()); !result) {
        throw std::runtime_error(fmt::format("bad SVG: {}", result.description()));
    }
    // The reader takes views of the document's text, so the document must stay alive until the
    // drawing is complete.
    return Reader{}.read(document.child("svg"));
}

}  // namespace woodshed::authoring
