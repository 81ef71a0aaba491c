/*
 * Writes an HTML page, piece by piece, whose script draws a flight path and markers on a Google
 * map. The pieces only make a valid script in order: SetOutputFile, WritePageHead,
 * BeginFlightPath, the path points, EndFlightPath, the markers, WritePageEnd. Everything passes
 * through Write or WriteText, which do nothing without an output file. A failed write sets
 * m_failed and the later pieces are still attempted, so the result has to be judged at the end.
 */
#include "navdata/GoogleMapPlot.h"

#include "core/CLocaleScope.h"
#include "core/RevisionRegistry.h"
#include "core/SettingsFileClass.h"
#include "core/TextFunctions.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

void GoogleMapPlot::RegisterVersion()
{
    static bool registered = false;
    RegisterRevisionsOnce(registered, "GoogleMapPlot Class ",
                          {"%Z% KW-P-00001-02 ZZ-NAVDATA-010 GoogleMapPlot.cpp $Revision: 1.2 $",
                           "%Z% KW-P-00001-02 ZZ-NAVDATA-010 GoogleMapPlot.h $Revision: 1.1 $"});
}

GoogleMapPlot::GoogleMapPlot()
    : m_file(nullptr), m_enabled(false), m_text(new char[kTextSize]()), m_firstPoint(true), m_failed(false),
      m_scriptAddress(kDefaultScriptAddress)
{
    RegisterVersion();
}

GoogleMapPlot::~GoogleMapPlot()
{
    delete[] m_text;
}

// The file is not owned: the destructor frees only the text buffer, so the file must outlive the
// writing. Null switches the output off.
void GoogleMapPlot::SetOutputFile(SettingsFileClass* file)
{
    m_file = file;
    m_enabled = file != nullptr;
}

// Takes effect only if called before WritePageHead. Null or empty brings back the default; an
// address that is too long gives false and leaves the current one in place.
bool GoogleMapPlot::SetScriptAddress(const char* address)
{
    if (!address || !address[0]) {
        m_scriptAddress = kDefaultScriptAddress;
        return true;
    }
    if (std::strlen(address) > static_cast<std::size_t>(kMaxScriptAddress))
        return false;
    m_scriptAddress = address;
    return true;
}

void GoogleMapPlot::Write(const char* format, ...)
{
    if (!m_enabled)
        return;
    // With a decimal comma, 48.5 would be written as "48,5" and the script would read it as two
    // arguments.
    const CLocaleScope cLocale;
    va_list arguments;
    va_start(arguments, format);
    BoundedFormatV(m_text, kTextSize, format, arguments);
    va_end(arguments);
    if (!m_file->WriteToSettingsFile(m_text))
        m_failed = true;
}

void GoogleMapPlot::WriteText(const std::string& text)
{
    if (m_enabled && !m_file->WriteToSettingsFile(text))
        m_failed = true;
}

// A point within 0.001 degree of the equator or of the zero meridian is refused, for example
// 0.0005, 10. A NaN fails the comparisons and is refused too.
bool GoogleMapPlot::IsPlottable(double latitude, double longitude)
{
    return latitude >= -89.999 && latitude <= 89.999 && longitude >= -189.999 && longitude <= 189.999 &&
           std::fabs(longitude) >= 0.001 && std::fabs(latitude) >= 0.001;
}

std::string GoogleMapPlot::EscapeForScript(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Without the unsigned type, bytes from 0x80 up could be negative, fall below 0x20 and be
        // escaped; as it is they pass unchanged.
        const unsigned char c = static_cast<unsigned char>(*p);
        // A double quote becomes \x22, so it cannot end the script's string. Escaping "<" keeps a
        // name containing "</script>" from closing the script element.
        if (c < 0x20 || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '&' || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void GoogleMapPlot::WritePageHead(double latitude, double longitude, int zoom)
{
    Write("%s", "<html> <head><meta name=\"viewport\" content=\"initial-scale=1.0, user-scalable=yes\" />");
    // The address is a setting; it goes into the page as an attribute value.
    std::string address;
    // Going through the characters once means that the "&" of an inserted entity is not escaped
    // again.
    for (char c : m_scriptAddress) {
        if (c == '"')
            address += "&quot;";
        else if (c == '&')
            address += "&amp;";
        else if (c == '<')
            address += "&lt;";
        else if (c == '>')
            address += "&gt;";
        else
            address += c;
    }
    // Not through the fragment buffer, which an escaped address may outgrow.
    Write("%s", "<script type=\"text/javascript\" src=\"");
    WriteText(address);
    Write("%s", "\"></script>");
    Write("%s", "<script type=\"text/javascript\"> function initialize(){");
    // No position is no centre: the page's script would stop at a "nan".
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        latitude = longitude = 0.0;
    Write("var latlng = new google.maps.LatLng(%f, %f); ", latitude, longitude);
    Write("var myOptions = { zoom: %d, center: latlng, mapTypeId: google.maps.MapTypeId.HYBRID};", zoom);
    Write("%s", "var map = new google.maps.Map(document.getElementById(\"map_canvas\"), myOptions);");
}

void GoogleMapPlot::BeginFlightPath()
{
    Write("%s", "var flightPlanCoordinates = [ ");
}

void GoogleMapPlot::AddPathPoint(double latitude, double longitude)
{
    // Leaving before m_firstPoint changes matters: if the first points are refused, the first one
    // accepted is still written without a leading comma.
    if (!m_enabled || !IsPlottable(latitude, longitude))
        return;
    if (m_firstPoint)
        Write("new google.maps.LatLng(%f,%f)", latitude, longitude);
    else
        Write(",new google.maps.LatLng(%f,%f)", latitude, longitude);
    m_firstPoint = false;
}

void GoogleMapPlot::EndFlightPath()
{
    Write("%s", "]; var flightPath = new google.maps.Polyline({ path: flightPlanCoordinates,");
    Write("%s", "strokeColor: \"#FF0000\", strokeOpacity: 1.0, strokeWeight: 2 }); ");
    Write("%s", "flightPath.setMap(map); ");
}

// Unlike path points, markers need only a finite position, so one at 0, 0 is drawn. Each marker
// reuses the same script variables, which works because var may be declared again and the marker
// is built at once from the current position.
void GoogleMapPlot::AddMarker(const MapMarker& marker)
{
    if (!std::isfinite(marker.latitude) || !std::isfinite(marker.longitude))
        return; // no position to put it at
    Write("var myLatlng = new google.maps.LatLng(%f,%f); ", marker.latitude, marker.longitude);
    char name[sizeof marker.name];
    BoundedCopy(name, marker.name, sizeof name);
    Write("var marker = new google.maps.Marker({position:myLatlng, map: map, title:\"%s\"});",
          EscapeForScript(name).c_str());
}

// The first brace closes initialize(), opened in WritePageHead. It runs on the body's load event,
// when the map_canvas element it looks up already exists.
void GoogleMapPlot::WritePageEnd()
{
    Write("%s", "}</script> </head> <body onload=\"initialize()\">");
    Write("%s", "<div id=\"map_canvas\" style=\"width:100%; height:100%\"></div> </body></html>");
}
