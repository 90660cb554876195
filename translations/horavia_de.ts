<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation>------ &amp;Hier -------</translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation>------ &amp;Dort -------</translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation>Uhrzeit in Ihrer Heimatstadt. &lt;Strg&gt; H</translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation>Uhrzeit in einer anderen Stadt. &lt;Strg&gt; T</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>6am</source>
        <translation>6 Uhr</translation>
    </message>
    <message>
        <source>9am</source>
        <translation>9 Uhr</translation>
    </message>
    <message>
        <source>12pm</source>
        <translation>12 Uhr</translation>
    </message>
    <message>
        <source>3pm</source>
        <translation>15 Uhr</translation>
    </message>
    <message>
        <source>6pm</source>
        <translation>18 Uhr</translation>
    </message>
    <message>
        <source>Click me to set Here clock</source>
        <translation>Klicken, um die Hier-Uhr zu stellen</translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation>Klicken, um die Dort-Uhr zu stellen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Click to change. &lt;Ctrl&gt; M</source>
        <translation>Zum Wechseln klicken. &lt;Strg&gt; M</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation>* Sommerzeit</translation>
    </message>
    <message>
        <source>6 am</source>
        <translation>6 Uhr</translation>
    </message>
    <message>
        <source>9 am</source>
        <translation>9 Uhr</translation>
    </message>
    <message>
        <source>12 pm</source>
        <translation>12 Uhr</translation>
    </message>
    <message>
        <source>3 pm</source>
        <translation>15 Uhr</translation>
    </message>
    <message>
        <source>6 pm</source>
        <translation>18 Uhr</translation>
    </message>
    <message>
        <source>0600</source>
        <translation>06:00</translation>
    </message>
    <message>
        <source>0900</source>
        <translation>09:00</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>12:00</translation>
    </message>
    <message>
        <source>1500</source>
        <translation>15:00</translation>
    </message>
    <message>
        <source>1800</source>
        <translation>18:00</translation>
    </message>
    <message>
        <source>a&amp;m</source>
        <translation>a&amp;m</translation>
    </message>
    <message>
        <source>p&amp;m</source>
        <translation>p&amp;m</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24-Stunden-Format</translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation>Der Zeitunterschied kann sich je nach Datum durch die Sommerzeit ändern</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>horavia::about_form</name>
    <message>
        <source>About</source>
        <translation>Über Horavia</translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation>V  e  r  s  i  o  n   %1</translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation>© 2026 Die Horavia-Entwickler</translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation>Städte: GeoNames, CC BY 4.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>horavia::add_city_form</name>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation>Kartenposition</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>City name</source>
        <translation>Name der Stadt</translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation>Kein Land gewählt</translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation>Keine Zone gewählt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>horavia::city_commands</name>
    <message>
        <source>&amp;Add City</source>
        <translation>Stadt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation>Stadt &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation>Stadt &amp;löschen</translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation>Als Heimat&amp;stadt</translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation>Namen einer Stadt eingeben, um die Felder unten auszufüllen</translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation>Eine Stadt nach Namen finden</translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation>Ab zwei Buchstaben werden die passenden Städte der Welt aufgelistet; mit den Pfeiltasten und der Eingabetaste wählen Sie eine aus</translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation>Gefundene Städte</translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation>Eine Stadt nach Namen finden: %1, %2 von %3</translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation>Eine Stadt nach Namen finden: %1</translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation>Horavia-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation>Hier Stunden</translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation>Hier Minuten</translation>
    </message>
    <message>
        <source>There hours</source>
        <translation>Dort Stunden</translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation>Dort Minuten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>There</source>
        <translation>Dort</translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation>Hier-Uhr</translation>
    </message>
    <message>
        <source>There clock</source>
        <translation>Dort-Uhr</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation>Karte, gesperrt</translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation>Karte, gesperrt, aktuelle Stadt: %1</translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation>Karte, aktuelle Stadt: %1</translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation>Klicken zum Sperren/Entsperren. Rechtsklick zum Hinzufügen, Bearbeiten oder Löschen von Städten. </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation>Horavia beenden. &lt;Strg&gt; C</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation>Mit dem Mauszeiger über der Karte oder mit den Pfeiltasten auswählen.</translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>The home city</source>
        <translation>Die Heimatstadt</translation>
    </message>
    <message>
        <source>The There city</source>
        <translation>Die Dort-Stadt</translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation>Termin planen</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Arbeitszeit von</translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation>Arbeitszeit bis</translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation>Wach, %1</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation>Die gewählte Stunde als Textzeile kopieren</translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation>St&amp;ädte</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation>Arbeit, Montag bis Freitag, &amp;von</translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation>Farbe der Arbeitsstunden</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation>Farbe der Wachstunden</translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation>Farbe der Nachtstunden</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Save to Cal&amp;endar...</source>
        <translation>Im Kal&amp;ender speichern …</translation>
    </message>
    <message>
        <source>Save the chosen hour as an event for a calendar program</source>
        <translation>Die gewählte Stunde als Termin für ein Kalenderprogramm speichern</translation>
    </message>
    <message>
        <source>Save to Calendar</source>
        <translation>Im Kalender speichern</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
</context>
<context>
    <name>horavia::plan_grid</name>
    <message>
        <source>%1a</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Hours of the day</source>
        <translation>Stunden des Tages</translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation>, Sommerzeit</translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>horavia::single_instance</name>
    <message>
        <source>Horavia is already running; its window was brought to the front</source>
        <translation>Horavia läuft bereits; sein Fenster wurde nach vorn geholt</translation>
    </message>
    <message>
        <source>; this start opens a window of its own.</source>
        <translation>; dieser Start öffnet ein eigenes Fenster.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1)</source>
        <translation>er gehört einem anderen Benutzer (UID %1)</translation>
    </message>
    <message>
        <source>its program (process %1) cannot be looked at</source>
        <translation>sein Programm (Prozess %1) lässt sich nicht ansehen</translation>
    </message>
    <message>
        <source>it is held by %1 (process %2), not by Horavia</source>
        <translation>ihn hält %1 (Prozess %2), nicht Horavia</translation>
    </message>
    <message>
        <source>The session bus did not answer within %1</source>
        <translation>Der Sitzungsbus hat nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <source>The session bus refused the name %1 (%2)</source>
        <translation>Der Sitzungsbus hat den Namen %1 verweigert (%2)</translation>
    </message>
    <message>
        <source>The window that held %1 has just ended</source>
        <translation>Das Fenster, das %1 hielt, wurde gerade beendet</translation>
    </message>
    <message>
        <source>The holder of %1 cannot be identified on the session bus</source>
        <translation>Wer %1 hält, lässt sich auf dem Sitzungsbus nicht feststellen</translation>
    </message>
    <message>
        <source>The name %1 on the session bus is taken, but %2</source>
        <translation>Der Name %1 auf dem Sitzungsbus ist vergeben, aber %2</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not answer within %1</source>
        <translation>Horavia läuft bereits mit diesen Dateien, hat aber nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not come forward (%1)</source>
        <translation>Horavia läuft bereits mit diesen Dateien, ist aber nicht in den Vordergrund gekommen (%1)</translation>
    </message>
    <message>
        <source>Horavia is already running; its window could not be brought to the front without an activation token from the desktop</source>
        <translation>Horavia läuft bereits; sein Fenster kann ohne ein Aktivierungs-Token des Desktops nicht nach vorn geholt werden</translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation>Gedrückt halten, um schnell zu ändern</translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Hinweise</translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation>Exakte &amp;Sommerzeit</translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation>Sommerzeit aus der Zeitzonendatenbank des Systems</translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation>Tag und &amp;Nacht</translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation>Zeigen, wo zur angezeigten Uhrzeit die Sonne untergegangen ist</translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation>Karte s&amp;perren</translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation>Die Dort-Stadt festhalten, während sich der Mauszeiger bewegt</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Termin planen …</translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation>Die Stunden des Tages in der Hier- und der Dort-Stadt nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Horavia</translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_form</name>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Weltuhren</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Pinned clocks</source>
        <translation>Angeheftete Uhren</translation>
    </message>
    <message>
        <source>Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it</source>
        <translation>Entf löst eine Uhr, F2 benennt sie um, Alt+Auf und Alt+Ab verschieben sie</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to pin its clock</source>
        <translation>Name einer Stadt zum Anheften</translation>
    </message>
    <message>
        <source>Find a city to pin</source>
        <translation>Stadt zum Anheften suchen</translation>
    </message>
    <message>
        <source>&amp;Unpin</source>
        <translation>Lö&amp;sen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Zone unknown: </source>
        <translation>Zone unbekannt: </translation>
    </message>
    <message>
        <source>No more clocks can be pinned.</source>
        <translation>Es können keine weiteren Uhren angeheftet werden.</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_link</name>
    <message>
        <source>&amp;World Clocks...</source>
        <translation>&amp;Weltuhren …</translation>
    </message>
    <message>
        <source>The pinned clocks at the time the Here clock shows</source>
        <translation>Die angehefteten Uhren zu der Zeit, die die Hier-Uhr zeigt</translation>
    </message>
    <message>
        <source>Clock &amp;Times on the Map</source>
        <translation>&amp;Uhrzeiten auf der Karte</translation>
    </message>
    <message>
        <source>Each pinned clock&apos;s time beside its marker on the map</source>
        <translation>Die Uhrzeit jeder angehefteten Uhr neben ihrer Markierung auf der Karte</translation>
    </message>
    <message>
        <source>&amp;Clocks in the Panel</source>
        <translation>Uhren in der &amp;Leiste</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s panel whose tip lists the pinned clocks; a click shows or hides this window</source>
        <translation>Ein Symbol in der Leiste der Arbeitsumgebung, dessen Kurzinfo die angehefteten Uhren zeigt; ein Klick zeigt oder verbirgt dieses Fenster</translation>
    </message>
    <message>
        <source>Clocks in the Panel (this desktop has no panel for icons)</source>
        <translation>Uhren in der Leiste (diese Arbeitsumgebung hat keine Leiste für Symbole)</translation>
    </message>
    <message>
        <source>The desktop offers no system tray</source>
        <translation>Die Arbeitsumgebung bietet keinen Systemabschnitt der Leiste</translation>
    </message>
    <message>
        <source>&amp;Pin to World Clocks</source>
        <translation>An &amp;Weltuhren anheften</translation>
    </message>
    <message>
        <source>This city has no time zone of the database to pin; find it by name in the World Clocks window instead.</source>
        <translation>Diese Stadt hat keine Zeitzone der Datenbank, die sich anheften ließe; suchen Sie sie stattdessen im Fenster „Weltuhren“ nach ihrem Namen.</translation>
    </message>
    <message>
        <source>&amp;Quit Horavia</source>
        <translation>Horavia &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Hide Horavia</source>
        <translation>Horavia &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Show Horavia</source>
        <translation>Horavia &amp;anzeigen</translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation>Einige Zeichen eingeben, um alle Städteangaben zu durchsuchen. &lt;Strg&gt; S</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation>Nächsten Treffer suchen. &lt;Strg&gt; N</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Keine weiteren Treffer</translation>
    </message>
</context>
</TS>
