#pragma once
// Writes an HTML page that shows a route or a flown track on a web map: the
// mapping service's script, a hybrid map centred on a position, the path as a
// red polyline through its plottable points and a marker per waypoint. The
// page is written fragment by fragment, without line ends, into a file the
// caller opened for writing and closes. The script's address is a setting.

#include <string>

class SettingsFileClass;

struct MapMarker
{
    char name[20];
    double latitude;  // degrees
    double longitude; // degrees
};

class GoogleMapPlot
{
public:
    static constexpr const char* kDefaultScriptAddress = "http://maps.google.com/maps/api/js?sensor=false";
    // Room for a service's address with a key and its other parameters.
    static constexpr int kMaxScriptAddress = 512;

    GoogleMapPlot();
    ~GoogleMapPlot();
    GoogleMapPlot(const GoogleMapPlot&) = delete;
    GoogleMapPlot& operator=(const GoogleMapPlot&) = delete;

    // Attaches the output and enables writing; null disables it.
    void SetOutputFile(SettingsFileClass* file);
    // The address of the mapping service's script; empty restores the default.
    // An address longer than kMaxScriptAddress characters is refused (false)
    // and the one before is kept: the page never loads a cut address.
    bool SetScriptAddress(const char* address);
    const std::string& GetScriptAddress() const { return m_scriptAddress; }

    void WritePageHead(double latitude, double longitude, int zoom);
    void WritePageHead(double latitude, double longitude) { WritePageHead(latitude, longitude, 3); }
    void BeginFlightPath();
    void AddPathPoint(double latitude, double longitude);
    void AddPathPoint(const MapMarker& marker) { AddPathPoint(marker.latitude, marker.longitude); }
    void EndFlightPath();
    void AddMarker(const MapMarker& marker);
    void WritePageEnd();
    // True once a write to the output file failed; its text is the file's.
    bool WriteFailed() const { return m_failed; }

    // Within the map and not within 0.001 degree of the equator or the zero
    // meridian (so never infinite or not a number).
    static bool IsPlottable(double latitude, double longitude);
    // The text as the contents of a double-quoted script string inside the
    // page: quotes, backslashes, control characters and markup characters escaped.
    static std::string EscapeForScript(const char* text);

    static void RegisterVersion();

private:
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void WriteText(const std::string& text);

    static constexpr int kTextSize = 2048;

    SettingsFileClass* m_file;
    bool m_enabled;
    char* m_text;
    bool m_firstPoint;
    bool m_failed;
    std::string m_scriptAddress;
};
