// The level gates on the map: the due check when the map is built and on
// every map tick, the gate markers with the jar on the next closed gate,
// and the gate dialog, shown by itself once per gate and on a marker tap.
#pragma once

class SelectLevel;

class MapGates {
public:
    // Marker n is the map widget "Button_difficulty<n>" with this tag + n.
    static constexpr int kMarkerTagBase = 4999;
    static constexpr int kDialogZ = 1;

    // The map is built: due check, then the markers.
    static void built(SelectLevel& map);
    // A map tick: the due check; a gate that opens walks the avatar on.
    static void tick(SelectLevel& map);
    // A gate opened while the map shows: its marker takes the look a new
    // map would give it (the jar moves on to the next closed gate) and the
    // avatar walks on.
    static void opened(SelectLevel& map);
    // 0.3 s after the map opened: the gate dialog of a closed gate whose
    // dialog has not shown by itself yet.
    static void showByItself(SelectLevel& map);
    // The gate dialog for gate index + 1 when it is the gate of the moment
    // and (mode 1) its dialog has not shown by itself or (mode 2) it is closed.
    static void showGuanZi(SelectLevel& map, int index, int mode);

private:
    static void wireMarkers(SelectLevel& map);
    static void showMarkers(SelectLevel& map);
};
