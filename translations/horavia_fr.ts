<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation>------- &amp;Ici -------</translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation>----- &amp;Là-bas -----</translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation>Heure dans votre ville d&apos;attache. &lt;Ctrl&gt; H</translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation>Heure dans une autre ville. &lt;Ctrl&gt; T</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maint.</translation>
    </message>
    <message>
        <source>6am</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>9am</source>
        <translation>9 h</translation>
    </message>
    <message>
        <source>12pm</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>3pm</source>
        <translation>15 h</translation>
    </message>
    <message>
        <source>6pm</source>
        <translation>18 h</translation>
    </message>
    <message>
        <source>Click me to set Here clock</source>
        <translation>Cliquer pour régler l&apos;horloge Ici</translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation>Cliquer pour régler l&apos;horloge Là-bas</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Click to change. &lt;Ctrl&gt; M</source>
        <translation>Cliquer pour changer. &lt;Ctrl&gt; M</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation>* Heure d&apos;été</translation>
    </message>
    <message>
        <source>6 am</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>9 am</source>
        <translation>9 h</translation>
    </message>
    <message>
        <source>12 pm</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>3 pm</source>
        <translation>15 h</translation>
    </message>
    <message>
        <source>6 pm</source>
        <translation>18 h</translation>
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
        <translation>h</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>Sur 24 heures</translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation>Le décalage horaire peut changer selon la date, à cause de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation>V  e  r  s  i  o  n   %1</translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation>© 2026 Les développeurs de Horavia</translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation>Villes : GeoNames, CC BY 4.0</translation>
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
        <translation>Pays</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation>Sur la carte</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>City name</source>
        <translation>Nom de la ville</translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation>Aucun pays choisi</translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation>Aucune zone choisie</translation>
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
        <translation>&amp;Ajouter une ville</translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation>&amp;Modifier la ville</translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation>&amp;Supprimer la ville</translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation>Ville d&apos;&amp;attache</translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trouver</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation>Tapez le nom d&apos;une ville pour remplir les champs ci-dessous</translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation>Trouver une ville par son nom</translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation>Dès deux lettres, les villes du monde correspondantes s&apos;affichent ; les flèches et Entrée en choisissent une</translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation>Villes trouvées</translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation>Trouver une ville par son nom : %1, %2 sur %3</translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation>Trouver une ville par son nom : %1</translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation>Aide de Horavia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation>Heures Ici</translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation>Minutes Ici</translation>
    </message>
    <message>
        <source>There hours</source>
        <translation>Heures Là-bas</translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation>Minutes Là-bas</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>Ici</translation>
    </message>
    <message>
        <source>There</source>
        <translation>Là-bas</translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation>Horloge Ici</translation>
    </message>
    <message>
        <source>There clock</source>
        <translation>Horloge Là-bas</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation>Carte, verrouillée</translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation>Carte, verrouillée, ville actuelle : %1</translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation>Carte, ville actuelle : %1</translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation>Cliquer pour verrouiller/déverrouiller. Clic droit pour ajouter, modifier ou supprimer des villes. </translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation>Quitter Horavia. &lt;Ctrl&gt; C</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation>Choisir en déplaçant le pointeur sur la carte ou avec les flèches.</translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>The home city</source>
        <translation>La ville d&apos;attache</translation>
    </message>
    <message>
        <source>The There city</source>
        <translation>La ville Là-bas</translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation>Planifier une réunion</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>Heures de travail de</translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation>Heures de travail à</translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation>Éveil, %1</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation>Copier l&apos;heure choisie comme une ligne de texte</translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation>&amp;Villes</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation>Travail, du lundi au vendredi, &amp;de</translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation>Couleur des heures de travail</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;à</translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation>Couleur des heures d&apos;éveil</translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation>Couleur des heures de nuit</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Save to Cal&amp;endar...</source>
        <translation>Enregistrer dans l&apos;a&amp;genda…</translation>
    </message>
    <message>
        <source>Save the chosen hour as an event for a calendar program</source>
        <translation>Enregistrer l&apos;heure choisie comme un événement pour un agenda</translation>
    </message>
    <message>
        <source>Save to Calendar</source>
        <translation>Enregistrer dans l&apos;agenda</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Fichiers agenda (*.ics)</translation>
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
        <translation>Heures de la journée</translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation>, heure d&apos;été</translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Horavia est déjà lancé ; sa fenêtre a été mise au premier plan</translation>
    </message>
    <message>
        <source>; this start opens a window of its own.</source>
        <translation> ; ce lancement ouvre sa propre fenêtre.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1)</source>
        <translation>il appartient à un autre utilisateur (uid %1)</translation>
    </message>
    <message>
        <source>its program (process %1) cannot be looked at</source>
        <translation>son programme (processus %1) ne peut pas être examiné</translation>
    </message>
    <message>
        <source>it is held by %1 (process %2), not by Horavia</source>
        <translation>il est détenu par %1 (processus %2), pas par Horavia</translation>
    </message>
    <message>
        <source>The session bus did not answer within %1</source>
        <translation>Le bus de session n&apos;a pas répondu en %1</translation>
    </message>
    <message>
        <source>The session bus refused the name %1 (%2)</source>
        <translation>Le bus de session a refusé le nom %1 (%2)</translation>
    </message>
    <message>
        <source>The window that held %1 has just ended</source>
        <translation>La fenêtre qui détenait %1 vient de se fermer</translation>
    </message>
    <message>
        <source>The holder of %1 cannot be identified on the session bus</source>
        <translation>Le détenteur de %1 ne peut pas être identifié sur le bus de session</translation>
    </message>
    <message>
        <source>The name %1 on the session bus is taken, but %2</source>
        <translation>Le nom %1 sur le bus de session est pris, mais %2</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not answer within %1</source>
        <translation>Horavia tourne déjà sur ces fichiers mais n&apos;a pas répondu en %1</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not come forward (%1)</source>
        <translation>Horavia tourne déjà sur ces fichiers mais n&apos;est pas passé au premier plan (%1)</translation>
    </message>
    <message>
        <source>Horavia is already running; its window could not be brought to the front without an activation token from the desktop</source>
        <translation>Horavia est déjà en cours d&apos;exécution ; sa fenêtre ne peut pas passer au premier plan sans un jeton d&apos;activation du bureau</translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation>Maintenir appuyé pour changer rapidement</translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>&amp;Infobulles</translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation>Heure d&apos;été e&amp;xacte</translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation>L&apos;heure d&apos;été selon la base des fuseaux horaires du système</translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation>Jour et &amp;nuit</translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation>Montrer où le soleil est couché à l&apos;heure des horloges</translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation>&amp;Verrouiller la carte</translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation>Garder la ville Là-bas pendant que le pointeur bouge</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planifier une réunion…</translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation>Les heures de la journée côte à côte dans les villes Ici et Là-bas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_form</name>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>Horloges du monde</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Fuseau</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Pinned clocks</source>
        <translation>Horloges épinglées</translation>
    </message>
    <message>
        <source>Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it</source>
        <translation>Suppr désépingle une horloge, F2 la renomme, Alt+Haut et Alt+Bas la déplacent</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to pin its clock</source>
        <translation>Nom d&apos;une ville à épingler</translation>
    </message>
    <message>
        <source>Find a city to pin</source>
        <translation>Trouver une ville à épingler</translation>
    </message>
    <message>
        <source>&amp;Unpin</source>
        <translation>&amp;Détacher</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>Zone unknown: </source>
        <translation>Fuseau inconnu : </translation>
    </message>
    <message>
        <source>No more clocks can be pinned.</source>
        <translation>Impossible d&apos;épingler d&apos;autres horloges.</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_link</name>
    <message>
        <source>&amp;World Clocks...</source>
        <translation>Horloges du &amp;monde…</translation>
    </message>
    <message>
        <source>The pinned clocks at the time the Here clock shows</source>
        <translation>Les horloges épinglées à l&apos;heure qu&apos;indique l&apos;horloge Ici</translation>
    </message>
    <message>
        <source>Clock &amp;Times on the Map</source>
        <translation>&amp;Heures sur la carte</translation>
    </message>
    <message>
        <source>Each pinned clock&apos;s time beside its marker on the map</source>
        <translation>L&apos;heure de chaque horloge épinglée à côté de son repère sur la carte</translation>
    </message>
    <message>
        <source>&amp;Clocks in the Panel</source>
        <translation>Horloges dans le &amp;tableau de bord</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s panel whose tip lists the pinned clocks; a click shows or hides this window</source>
        <translation>Une icône dans le tableau de bord du bureau, dont l&apos;infobulle liste les horloges épinglées ; un clic affiche ou masque cette fenêtre</translation>
    </message>
    <message>
        <source>Clocks in the Panel (this desktop has no panel for icons)</source>
        <translation>Horloges dans le tableau de bord (ce bureau n&apos;a pas de zone pour les icônes)</translation>
    </message>
    <message>
        <source>The desktop offers no system tray</source>
        <translation>Le bureau n&apos;offre pas de zone de notification</translation>
    </message>
    <message>
        <source>&amp;Pin to World Clocks</source>
        <translation>É&amp;pingler aux horloges du monde</translation>
    </message>
    <message>
        <source>This city has no time zone of the database to pin; find it by name in the World Clocks window instead.</source>
        <translation>Cette ville n&apos;a pas de fuseau horaire de la base à épingler ; cherchez-la plutôt par son nom dans la fenêtre Horloges du monde.</translation>
    </message>
    <message>
        <source>&amp;Quit Horavia</source>
        <translation>&amp;Quitter Horavia</translation>
    </message>
    <message>
        <source>&amp;Hide Horavia</source>
        <translation>&amp;Masquer Horavia</translation>
    </message>
    <message>
        <source>&amp;Show Horavia</source>
        <translation>&amp;Afficher Horavia</translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Chercher</translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation>Tapez quelques caractères pour chercher dans toutes les infos des villes. &lt;Ctrl&gt; S</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation>Chercher la prochaine occurrence. &lt;Ctrl&gt; N</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>Aucune autre correspondance</translation>
    </message>
</context>
</TS>
