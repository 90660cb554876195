<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>clock_panel</name>
    <message>
        <source>------ &amp;Here -------</source>
        <translation>---- ここ(&amp;H) ----</translation>
    </message>
    <message>
        <source>----- &amp;There -------</source>
        <translation>---- そこ(&amp;T) ----</translation>
    </message>
    <message>
        <source>Time at your &apos;home base&apos; city. &lt;Ctrl&gt; H</source>
        <translation>ホーム都市の時刻。&lt;Ctrl&gt; H</translation>
    </message>
    <message>
        <source>Time at another city. &lt;Ctrl&gt; T</source>
        <translation>ほかの都市の時刻。&lt;Ctrl&gt; T</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>6am</source>
        <translation>6時</translation>
    </message>
    <message>
        <source>9am</source>
        <translation>9時</translation>
    </message>
    <message>
        <source>12pm</source>
        <translation>12時</translation>
    </message>
    <message>
        <source>3pm</source>
        <translation>15時</translation>
    </message>
    <message>
        <source>6pm</source>
        <translation>18時</translation>
    </message>
    <message>
        <source>Click me to set Here clock</source>
        <translation>クリックで「ここ」の時計を合わせます</translation>
    </message>
    <message>
        <source>Click me to set There clock</source>
        <translation>クリックで「そこ」の時計を合わせます</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Click to change. &lt;Ctrl&gt; M</source>
        <translation>クリックで切り替えます。&lt;Ctrl&gt; M</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>* Daylight Savings Time</source>
        <translation>* 夏時間</translation>
    </message>
    <message>
        <source>6 am</source>
        <translation>午前6時</translation>
    </message>
    <message>
        <source>9 am</source>
        <translation>午前9時</translation>
    </message>
    <message>
        <source>12 pm</source>
        <translation>午後0時</translation>
    </message>
    <message>
        <source>3 pm</source>
        <translation>午後3時</translation>
    </message>
    <message>
        <source>6 pm</source>
        <translation>午後6時</translation>
    </message>
    <message>
        <source>0600</source>
        <translation>6:00</translation>
    </message>
    <message>
        <source>0900</source>
        <translation>9:00</translation>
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
        <translation>午前(&amp;M)</translation>
    </message>
    <message>
        <source>p&amp;m</source>
        <translation>午後(&amp;M)</translation>
    </message>
    <message>
        <source>hrs</source>
        <translation>時</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 時間制</translation>
    </message>
</context>
<context>
    <name>date_controls</name>
    <message>
        <source>Time diff. can change according to date, due to Daylight Saving</source>
        <translation>夏時間のため、日付によって時差が変わることがあります</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>horavia::about_form</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>V  e  r  s  i  o  n   %1</source>
        <translation>バ ー ジ ョ ン   %1</translation>
    </message>
    <message>
        <source>© 2026 The Horavia developers</source>
        <translation>© 2026 Horavia 開発者</translation>
    </message>
    <message>
        <source>Cities: GeoNames, CC BY 4.0</source>
        <translation>都市: GeoNames、CC BY 4.0</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>horavia::add_city_form</name>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Position on Map</source>
        <translation>地図上の位置</translation>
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
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>City name</source>
        <translation>都市名</translation>
    </message>
    <message>
        <source>No country chosen</source>
        <translation>国が選ばれていません</translation>
    </message>
    <message>
        <source>No zone chosen</source>
        <translation>ゾーンが選ばれていません</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>horavia::city_commands</name>
    <message>
        <source>&amp;Add City</source>
        <translation>都市を追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit City</source>
        <translation>都市を編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Delete City</source>
        <translation>都市を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Home &amp;Base</source>
        <translation>ホーム都市にする(&amp;B)</translation>
    </message>
</context>
<context>
    <name>horavia::city_find_field</name>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to fill in the fields below</source>
        <translation>都市名を入力すると下の欄が埋まります</translation>
    </message>
    <message>
        <source>Find a city by name</source>
        <translation>都市を名前で検索</translation>
    </message>
    <message>
        <source>Two letters or more list the cities of the world that match; the arrow keys and Enter choose one</source>
        <translation>2 文字以上で一致する世界の都市を一覧表示します。矢印キーと Enter で選びます</translation>
    </message>
    <message>
        <source>Cities found</source>
        <translation>見つかった都市</translation>
    </message>
    <message>
        <source>Find a city by name: %1, %2 of %3</source>
        <translation>都市を名前で検索: %1、%3 件中 %2 件目</translation>
    </message>
    <message>
        <source>Find a city by name: %1</source>
        <translation>都市を名前で検索: %1</translation>
    </message>
</context>
<context>
    <name>horavia::help_viewer</name>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Horavia Help</source>
        <translation>Horavia ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>horavia::main_form</name>
    <message>
        <source>Here hours</source>
        <translation>「ここ」の時</translation>
    </message>
    <message>
        <source>Here minutes</source>
        <translation>「ここ」の分</translation>
    </message>
    <message>
        <source>There hours</source>
        <translation>「そこ」の時</translation>
    </message>
    <message>
        <source>There minutes</source>
        <translation>「そこ」の分</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Here</source>
        <translation>ここ</translation>
    </message>
    <message>
        <source>There</source>
        <translation>そこ</translation>
    </message>
    <message>
        <source>Here clock</source>
        <translation>「ここ」の時計</translation>
    </message>
    <message>
        <source>There clock</source>
        <translation>「そこ」の時計</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地図</translation>
    </message>
    <message>
        <source>Map, locked</source>
        <translation>地図、固定中</translation>
    </message>
    <message>
        <source>Map, locked, current city: %1</source>
        <translation>地図、固定中、現在の都市: %1</translation>
    </message>
    <message>
        <source>Map, current city: %1</source>
        <translation>地図、現在の都市: %1</translation>
    </message>
    <message>
        <source>Click to lock/unlock. Right click to add, edit or delete cities. </source>
        <translation>クリックで固定/解除。右クリックで都市の追加・編集・削除。</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Close down Horavia. &lt;Ctrl&gt; C</source>
        <translation>Horavia を終了します。&lt;Ctrl&gt; C</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Select by moving cursor over map, or using arrow keys.</source>
        <translation>地図上でポインターを動かすか、矢印キーで選びます。</translation>
    </message>
</context>
<context>
    <name>horavia::plan_city_list</name>
    <message>
        <source>Cities</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>The home city</source>
        <translation>ホーム都市</translation>
    </message>
    <message>
        <source>The There city</source>
        <translation>「そこ」の都市</translation>
    </message>
</context>
<context>
    <name>horavia::plan_form</name>
    <message>
        <source>Plan a Meeting</source>
        <translation>会議の計画</translation>
    </message>
    <message>
        <source>Working hours from</source>
        <translation>勤務時間の開始</translation>
    </message>
    <message>
        <source>Working hours to</source>
        <translation>勤務時間の終了</translation>
    </message>
    <message>
        <source>Waking, %1</source>
        <translation>起床中、%1</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the chosen hour as a line of text</source>
        <translation>選んだ時刻を 1 行のテキストとしてコピーします</translation>
    </message>
    <message>
        <source>Cit&amp;ies</source>
        <translation>都市(&amp;I)</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Working, Monday to Friday, &amp;from</source>
        <translation>勤務 (月曜〜金曜) 開始(&amp;F)</translation>
    </message>
    <message>
        <source>Colour of working hours</source>
        <translation>勤務時間の色</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>終了(&amp;T)</translation>
    </message>
    <message>
        <source>Colour of waking hours</source>
        <translation>起床時間の色</translation>
    </message>
    <message>
        <source>Colour of night hours</source>
        <translation>夜間の色</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Save to Cal&amp;endar...</source>
        <translation>カレンダーに保存(&amp;E)...</translation>
    </message>
    <message>
        <source>Save the chosen hour as an event for a calendar program</source>
        <translation>選んだ時刻をカレンダーアプリ用の予定として保存します</translation>
    </message>
    <message>
        <source>Save to Calendar</source>
        <translation>カレンダーに保存</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
</context>
<context>
    <name>horavia::plan_grid</name>
    <message>
        <source>%1a</source>
        <translation>午前%1</translation>
    </message>
    <message>
        <source>%1p</source>
        <translation>午後%1</translation>
    </message>
    <message>
        <source>Hours of the day</source>
        <translation>一日の時間</translation>
    </message>
    <message>
        <source>, daylight saving</source>
        <translation>、夏時間</translation>
    </message>
</context>
<context>
    <name>horavia::qt_message_service</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>horavia::single_instance</name>
    <message>
        <source>Horavia is already running; its window was brought to the front</source>
        <translation>Horavia はすでに実行中です。そのウィンドウを前面に表示しました</translation>
    </message>
    <message>
        <source>; this start opens a window of its own.</source>
        <translation>。今回の起動では別のウィンドウを開きます。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1)</source>
        <translation>別のユーザー (uid %1) のものです</translation>
    </message>
    <message>
        <source>its program (process %1) cannot be looked at</source>
        <translation>そのプログラム (プロセス %1) を調べられません</translation>
    </message>
    <message>
        <source>it is held by %1 (process %2), not by Horavia</source>
        <translation>Horavia ではなく %1 (プロセス %2) が保持しています</translation>
    </message>
    <message>
        <source>The session bus did not answer within %1</source>
        <translation>セッションバスが %1 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>The session bus refused the name %1 (%2)</source>
        <translation>セッションバスが名前 %1 を拒否しました (%2)</translation>
    </message>
    <message>
        <source>The window that held %1 has just ended</source>
        <translation>%1 を保持していたウィンドウはちょうど終了しました</translation>
    </message>
    <message>
        <source>The holder of %1 cannot be identified on the session bus</source>
        <translation>セッションバス上で %1 の保持者を特定できません</translation>
    </message>
    <message>
        <source>The name %1 on the session bus is taken, but %2</source>
        <translation>セッションバスの名前 %1 は使用中ですが、%2</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not answer within %1</source>
        <translation>Horavia はこれらのファイルで既に実行中ですが、%1 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>Horavia is already running on these files but did not come forward (%1)</source>
        <translation>Horavia はこれらのファイルで既に実行中ですが、前面に出ませんでした (%1)</translation>
    </message>
    <message>
        <source>Horavia is already running; its window could not be brought to the front without an activation token from the desktop</source>
        <translation>Horavia はすでに実行中です。デスクトップからのアクティベーション トークンがないため、そのウィンドウを前面に出せませんでした</translation>
    </message>
</context>
<context>
    <name>horavia::up_down</name>
    <message>
        <source>Hold down, to change quickly</source>
        <translation>押し続けると速く変わります</translation>
    </message>
</context>
<context>
    <name>horavia::window_menus</name>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Exact &amp;Daylight Saving</source>
        <translation>正確な夏時間(&amp;D)</translation>
    </message>
    <message>
        <source>Daylight saving from the system&apos;s time-zone database</source>
        <translation>システムのタイムゾーンデータベースによる夏時間</translation>
    </message>
    <message>
        <source>Day and &amp;Night</source>
        <translation>昼と夜(&amp;N)</translation>
    </message>
    <message>
        <source>Show where the sun is down at the time the clocks show</source>
        <translation>時計の時刻に日が沈んでいる地域を表示します</translation>
    </message>
    <message>
        <source>&amp;Lock Map</source>
        <translation>地図を固定(&amp;L)</translation>
    </message>
    <message>
        <source>Keep the There city where it is while the pointer moves</source>
        <translation>ポインターを動かしても「そこ」の都市を固定します</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>会議の計画(&amp;P)...</translation>
    </message>
    <message>
        <source>The hours of the day side by side at the Here and There cities</source>
        <translation>「ここ」と「そこ」の都市の一日の時間を並べて表示します</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>目次(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Unable to open Help file)</source>
        <translation>ヘルプファイルを開けません</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_form</name>
    <message>
        <source>Home</source>
        <translation>自宅</translation>
    </message>
    <message>
        <source>World Clocks</source>
        <translation>世界時計</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>時差</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>Pinned clocks</source>
        <translation>固定した時計</translation>
    </message>
    <message>
        <source>Delete unpins a clock, F2 renames it, Alt+Up and Alt+Down move it</source>
        <translation>Delete で固定を解除、F2 で名前を変更、Alt+↑ と Alt+↓ で移動します</translation>
    </message>
    <message>
        <source>Type a city&apos;s name to pin its clock</source>
        <translation>都市名を入力して時計を固定</translation>
    </message>
    <message>
        <source>Find a city to pin</source>
        <translation>固定する都市を検索</translation>
    </message>
    <message>
        <source>&amp;Unpin</source>
        <translation>固定を解除(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>上へ(&amp;P)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>下へ(&amp;W)</translation>
    </message>
    <message>
        <source>Zone unknown: </source>
        <translation>不明なゾーン: </translation>
    </message>
    <message>
        <source>No more clocks can be pinned.</source>
        <translation>これ以上時計を固定できません。</translation>
    </message>
</context>
<context>
    <name>horavia::world_clocks_link</name>
    <message>
        <source>&amp;World Clocks...</source>
        <translation>世界時計(&amp;W)...</translation>
    </message>
    <message>
        <source>The pinned clocks at the time the Here clock shows</source>
        <translation>「ここ」の時計が示す時刻での、固定した時計</translation>
    </message>
    <message>
        <source>Clock &amp;Times on the Map</source>
        <translation>地図に時刻を表示(&amp;T)</translation>
    </message>
    <message>
        <source>Each pinned clock&apos;s time beside its marker on the map</source>
        <translation>固定した各時計の時刻を地図上の目印の横に表示します</translation>
    </message>
    <message>
        <source>&amp;Clocks in the Panel</source>
        <translation>パネルに時計を表示(&amp;C)</translation>
    </message>
    <message>
        <source>An icon in the desktop&apos;s panel whose tip lists the pinned clocks; a click shows or hides this window</source>
        <translation>デスクトップのパネルに置くアイコン。ツールチップに固定した時計を一覧し、クリックでこのウィンドウを表示または非表示にします</translation>
    </message>
    <message>
        <source>Clocks in the Panel (this desktop has no panel for icons)</source>
        <translation>パネルに時計を表示 (このデスクトップにはアイコン用のパネルがありません)</translation>
    </message>
    <message>
        <source>The desktop offers no system tray</source>
        <translation>このデスクトップにはシステムトレイがありません</translation>
    </message>
    <message>
        <source>&amp;Pin to World Clocks</source>
        <translation>世界時計に固定(&amp;P)</translation>
    </message>
    <message>
        <source>This city has no time zone of the database to pin; find it by name in the World Clocks window instead.</source>
        <translation>この都市にはデータベースのタイムゾーンがないため固定できません。代わりに世界時計ウィンドウで名前から検索してください。</translation>
    </message>
    <message>
        <source>&amp;Quit Horavia</source>
        <translation>Horavia を終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Hide Horavia</source>
        <translation>Horavia を隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Horavia</source>
        <translation>Horavia を表示(&amp;S)</translation>
    </message>
</context>
<context>
    <name>search_controls</name>
    <message>
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>Type some characters, to search all city info. &lt;Ctrl&gt; S</source>
        <translation>文字を入力すると都市の情報をすべて検索します。&lt;Ctrl&gt; S</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次(&amp;N)</translation>
    </message>
    <message>
        <source>Search for next occurrence. &lt;Ctrl&gt; N</source>
        <translation>次の一致を検索します。&lt;Ctrl&gt; N</translation>
    </message>
    <message>
        <source>No more matches</source>
        <translation>これ以上一致するものはありません</translation>
    </message>
</context>
</TS>
