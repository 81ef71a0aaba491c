/*
 * Reads four line-based text formats in one pattern: CheckHeader takes the opening lines and
 * resets the error state, NextRecord hands over the next non-empty line as words, and a record is
 * appended once its fields have passed. A malformed row is counted through Bad and skipped while
 * reading goes on; only a failing header makes a parse return false. The output vectors are
 * appended to and not cleared. One parser can read several files in turn, its bad-line count being
 * that of the latest.
 */
#include "tools/navimport/SourceParser.h"

#include <cstdlib>
#include <sstream>

namespace navimport {

namespace {

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

bool ToDouble(const std::string& text, double& value)
{
    // Needed because strtod leaves end at the terminator of an empty text, which would then pass
    // as a valid 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole word must be a number: "12x" fails, though value already holds 12 by then.
    return end && *end == '\0';
}

// Goes through double, so "118.7" is accepted and cut to 118. If the text is no number, value
// keeps what it held.
bool ToInt(const std::string& text, int& value)
{
    double d = 0.0;
    if (!ToDouble(text, d))
        return false;
    value = static_cast<int>(d);
    return true;
}

// The words from index first on, joined by single blanks.
std::string Rest(const std::vector<std::string>& words, size_t first)
{
    std::string text;
    for (size_t i = first; i < words.size(); ++i) {
        if (!text.empty())
            text += ' ';
        text += words[i];
    }
    return text;
}

void StripLineEnd(std::string& line)
{
    // getline has already removed the newline; a carriage return remains from files with CRLF line
    // ends, as main opens them in binary mode.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
}

} // namespace

void SourceParser::Bad(const std::string& line)
{
    ++badLines;
    lastBadLine = line;
}

// The formats begin with "I" or "A" (byte order; some files leave it out) and a line
// with the version number.
bool SourceParser::CheckHeader(std::istream& in, const char* what)
{
    // The count belongs to one file, so a caller must fetch it before the next parse.
    badLines = 0;
    lastBadLine.clear();
    errorText.clear();
    std::string line;
    std::vector<std::string> words;
    while (words.empty() && std::getline(in, line))
        words = Words(line);
    // Without the byte-order line, the words already read are the version line and are kept.
    // Otherwise they must be cleared, or the loop below would not run.
    if (!words.empty() && (words[0] == "I" || words[0] == "A")) {
        words.clear();
        while (words.empty() && std::getline(in, line))
            words = Words(line);
    }
    int number = 0;
    if (words.empty()) {
        errorText = std::string(what) + ": file is empty";
        return false;
    }
    // Accepts a line such as "1000 Version"; the number must parse but is not compared with
    // anything.
    if (!ToInt(words[0], number) || words.size() < 2 || words[1] != "Version") {
        errorText = std::string(what) + ": not a file of this format (no version line)";
        return false;
    }
    return true;
}

// The next line with words before the closing "99"; false at the end.
bool SourceParser::NextRecord(std::istream& in, std::string& line, std::vector<std::string>& words)
{
    while (std::getline(in, line)) {
        StripLineEnd(line);
        words = Words(line);
        if (words.empty())
            continue;
        // Rows after the "99" are not read. A stream that ends without one finishes the parse in
        // the same way, without an error.
        return words[0] != "99";
    }
    return false;
}

bool SourceParser::ParseAirports(std::istream& in, std::vector<SourceAirport>& out)
{
    if (!CheckHeader(in, "apt.dat"))
        return false;
    std::string line;
    // Points at the last airport in out. push_back may move the elements, so the pointer is taken
    // anew after each one.
    SourceAirport* current = nullptr;
    std::vector<std::string> w;
    while (NextRecord(in, line, w)) {
        int code = 0;
        if (!ToInt(w[0], code)) {
            Bad(line);
            continue;
        }
        if (code == 1 || code == 16 || code == 17) {
            // Cleared before the row is judged: runways listed below a seaplane base, a heliport
            // or a malformed airport row must not be added to the airport before it.
            current = nullptr;
            if (code != 1)
                continue; // seaplane bases and heliports are not kept
            SourceAirport airport;
            if (w.size() < 5 || !ToInt(w[1], airport.elevationFt)) {
                Bad(line);
                continue;
            }
            airport.ident = w[4];
            airport.name = Rest(w, 5);
            out.push_back(airport);
            current = &out.back();
        } else if (code == 100 && current) {
            // width surface shoulder smoothness centre-lights edge-lights signs, then per end:
            // designator lat lon displaced overrun markings approach-lights tdz reil
            SourceRunway runway;
            // The 26 words are 8 for the runway itself and 9 for each end; the ends start at words
            // 8 and 17.
            if (w.size() < 26 || !ToDouble(w[1], runway.widthM) || !ToInt(w[2], runway.surface)) {
                Bad(line);
                continue;
            }
            bool ok = true;
            for (int e = 0; e < 2; ++e) {
                size_t base = 8 + 9 * static_cast<size_t>(e);
                SourceRunwayEnd& end = runway.ends[e];
                end.designator = w[base];
                ok = ok && ToDouble(w[base + 1], end.latitude) && ToDouble(w[base + 2], end.longitude) &&
                     ToDouble(w[base + 3], end.displacedM);
            }
            // One bad number drops the whole runway, since length and bearing need both ends.
            if (!ok) {
                Bad(line);
                continue;
            }
            current->runways.push_back(runway);
        }
    }
    return true;
}

bool SourceParser::ParseNavaids(std::istream& in, std::vector<SourceNavaid>& navaids,
                                std::vector<SourceLocaliser>& localisers)
{
    if (!CheckHeader(in, "nav.dat"))
        return false;
    std::string line;
    std::vector<std::string> w;
    while (NextRecord(in, line, w)) {
        int type = 0;
        if (!ToInt(w[0], type)) {
            Bad(line);
            continue;
        }
        if (type != 2 && type != 3 && type != 4 && type != 5)
            continue;
        // type lat lon elevation frequency range extra ident ...
        double lat = 0.0, lon = 0.0, extra = 0.0;
        int frequency = 0;
        // The extra word is the true course of a localiser. It must be a number for navaids too,
        // although they don't keep it.
        if (w.size() < 9 || !ToDouble(w[1], lat) || !ToDouble(w[2], lon) || !ToInt(w[4], frequency) ||
            !ToDouble(w[6], extra)) {
            Bad(line);
            continue;
        }
        if (type == 2 || type == 3) {
            SourceNavaid n;
            n.type = type;
            n.latitude = lat;
            n.longitude = lon;
            n.frequency = frequency;
            n.ident = w[7];
            n.name = Rest(w, 8);
            navaids.push_back(n);
        } else {
            // ... ident airport runway name
            if (w.size() < 10) {
                Bad(line);
                continue;
            }
            SourceLocaliser l;
            l.latitude = lat;
            l.longitude = lon;
            l.frequency = frequency;
            l.courseTrue = extra;
            l.ident = w[7];
            l.airport = w[8];
            l.runway = w[9];
            localisers.push_back(l);
        }
    }
    return true;
}

bool SourceParser::ParseFixes(std::istream& in, std::vector<SourceFix>& out)
{
    if (!CheckHeader(in, "fix.dat"))
        return false;
    std::string line;
    std::vector<std::string> w;
    while (NextRecord(in, line, w)) {
        SourceFix f;
        // Exactly three words are required, so a row with anything after the ident is counted as
        // bad.
        if (w.size() != 3 || !ToDouble(w[0], f.latitude) || !ToDouble(w[1], f.longitude)) {
            Bad(line);
            continue;
        }
        f.ident = w[2];
        out.push_back(f);
    }
    return true;
}

bool SourceParser::ParseAirways(std::istream& in, std::vector<SourceAirwaySegment>& out)
{
    if (!CheckHeader(in, "awy.dat"))
        return false;
    std::string line;
    std::vector<std::string> w;
    while (NextRecord(in, line, w)) {
        // from lat lon to lat lon level base top names
        SourceAirwaySegment s;
        int level = 0;
        if (w.size() != 10 || !ToDouble(w[1], s.from.latitude) || !ToDouble(w[2], s.from.longitude) ||
            !ToDouble(w[4], s.to.latitude) || !ToDouble(w[5], s.to.longitude) || !ToInt(w[6], level) ||
            !ToInt(w[7], s.baseFl) || !ToInt(w[8], s.topFl)) {
            Bad(line);
            continue;
        }
        s.from.ident = w[0];
        s.to.ident = w[3];
        // Level 2 alone means high; any other number counts as low.
        s.high = level == 2;
        std::string names = w[9];
        size_t start = 0;
        // Splits at the dashes and skips empty parts: "J5-UL9-" gives J5 and UL9, and the last
        // start, 7, equals the size, which substr still allows.
        while (start <= names.size()) {
            size_t dash = names.find('-', start);
            std::string name =
                names.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
            if (!name.empty())
                s.names.push_back(name);
            if (dash == std::string::npos)
                break;
            start = dash + 1;
        }
        if (s.names.empty()) {
            Bad(line);
            continue;
        }
        out.push_back(s);
    }
    return true;
}

} // namespace navimport
