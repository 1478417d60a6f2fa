<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>BatchConverterDialog</name>
    <message>
        <source>Quillora - Batch conversion</source>
        <translation>Quillora - Erämuunnos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Accept Batch list</source>
        <translation>Hyväksy lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Optimize conv speed</source>
        <translation>Optimoi nopeus</translation>
    </message>
    <message>
        <source>Optimize for good quality</source>
        <translation>Optimoi laatu</translation>
    </message>
    <message>
        <source>Optimize for small size</source>
        <translation>Optimoi koko</translation>
    </message>
    <message>
        <source>4K Screen</source>
        <translation>4K-näyttö</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PYSÄYTÄ</translation>
    </message>
    <message>
        <source>To the same video format as the video to be converted is</source>
        <translation>Samaan muotoon kuin lähdevideo</translation>
    </message>
    <message>
        <source>Choose video format</source>
        <translation>Valitse videomuoto</translation>
    </message>
    <message>
        <source>Choose destination directory</source>
        <translation>Valitse kohdekansio</translation>
    </message>
    <message>
        <source>Minimize List window</source>
        <translation>Pienennä ikkuna</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Add whole dir</source>
        <translation>Lisää kansio</translation>
    </message>
    <message>
        <source>Open dest dir</source>
        <translation>Avaa kohde</translation>
    </message>
    <message>
        <source>Processing video:</source>
        <translation>Käsiteltävä video:</translation>
    </message>
    <message>
        <source>Ostrelin Ltd´s Quillora - Batch Converter</source>
        <translation>Ostrelin Ltd:n Quillora - Erämuunnin</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Lisää video</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)</source>
        <translation>Videotiedostot (*.mp4 *.ogv *.webm *.mkv *.mov *.wmv *.avi *.MTS)</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Ei tiedostoja</translation>
    </message>
    <message>
        <source>Please add and accept a video list first!</source>
        <translation>Lisää ja hyväksy ensin videoluettelo!</translation>
    </message>
    <message>
        <source>Processing: %1</source>
        <translation>Käsitellään: %1</translation>
    </message>
    <message>
        <source>Choose Output Directory</source>
        <translation>Valitse tulostekansio</translation>
    </message>
    <message>
        <source>Space Warning</source>
        <translation>Tilavaroitus</translation>
    </message>
    <message>
        <source>Not enough space on '%1'!
Required: %2 MB
Available: %3 MB</source>
        <translation>Kohteessa '%1' ei ole tarpeeksi tilaa!
Tarvitaan: %2 Mt
Vapaana: %3 Mt</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Tulostusmuoto</translation>
    </message>
    <message>
        <source>Select output format:</source>
        <translation>Valitse tulostusmuoto:</translation>
    </message>
    <message>
        <source>Paused at: %1</source>
        <translation>Keskeytetty kohdassa: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Delete Unfinished File?</source>
        <translation>Poistetaanko keskeneräinen tiedosto?</translation>
    </message>
    <message>
        <source>Delete the last unfinished file?
%1</source>
        <translation>Poistetaanko viimeisin keskeneräinen tiedosto?
%1</translation>
    </message>
    <message>
        <source>Open Destination?</source>
        <translation>Avataanko kohdekansio?</translation>
    </message>
    <message>
        <source>Open destination directory to manage files?</source>
        <translation>Avataanko kohdekansio tiedostojen hallintaa varten?</translation>
    </message>
    <message>
        <source>Batch Failed</source>
        <translation>Erä epäonnistui</translation>
    </message>
    <message>
        <source>Batch Complete</source>
        <translation>Erä valmis</translation>
    </message>
    <message>
        <source>Create Playlist?</source>
        <translation>Luodaanko soittolista?</translation>
    </message>
    <message>
        <source>Batch completed! Create a playlist (.m3u) of converted files?</source>
        <translation>Erä valmis! Luodaanko muunnetuista tiedostoista soittolista (.m3u)?</translation>
    </message>
    <message>
        <source>Batch Error</source>
        <translation>Eräkäsittelyvirhe</translation>
    </message>
    <message>
        <source>FFmpeg failed: %1</source>
        <translation>FFmpeg epäonnistui: %1</translation>
    </message>
    <message>
        <source>Add Directory</source>
        <translation>Lisää kansio</translation>
    </message>
    <message>
        <source>List Cleared</source>
        <translation>Luettelo tyhjennetty</translation>
    </message>
</context>
<context>
    <name>VideoConverter</name>
    <message>
        <source>Quillora</source>
        <translation>Quillora 2.0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Video quality 0 original (big file) 51 very compressed (tiny file)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Laatu 0 alkuperäinen (iso tiedosto), 51 tiivis (pieni tiedosto)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Conversion progress 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Muunnoksen edistyminen 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thumbnail extraction start time in sec</source>
        <translation>Pikkukuvien aloitusaika sekunteina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:14pt; vertical-align:sub;"&gt;Bitrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" font-size:14pt; vertical-align:sub;"&gt;Bittinopeus&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>4KCheckBox</source>
        <translation>4K-valintaruutu</translation>
    </message>
    <message>
        <source>4K Screen</source>
        <translation>4K-näyttö</translation>
    </message>
    <message>
        <source>Convert Selected video</source>
        <translation>Muunna valittu video</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PYSÄYTÄ</translation>
    </message>
    <message>
        <source>Select Input Video</source>
        <translation>Valitse lähdevideo</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Valitse kohdekansio</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Set default video Viewer app</source>
        <translation>Aseta oletusvideosoitin</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>Käyttöliittymän kieli</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Select Bitrate</source>
        <translation>Bittinopeus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Pikkukuvat</translation>
    </message>
    <message>
        <source>Select Videos</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Kohdemuoto</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Tekstitykset</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Video capture</source>
        <translation>Kaappaus</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation>Laatu</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>Valitse laatu</translation>
    </message>
    <message>
        <source>Standard (CRF 34)</source>
        <translation>Tavallinen (CRF 34)</translation>
    </message>
    <message>
        <source>Medium (CRF 28)</source>
        <translation>Keskitaso (CRF 28)</translation>
    </message>
    <message>
        <source>High (CRF 23)</source>
        <translation>Korkea (CRF 23)</translation>
    </message>
    <message>
        <source>Custom quality</source>
        <translation>Mukautettu laatu</translation>
    </message>
    <message>
        <source>5000k(5Mbps)</source>
        <translation>5000k(5Mbps)</translation>
    </message>
    <message>
        <source>3000k(3Mbps)</source>
        <translation>3000k(3Mbps)</translation>
    </message>
    <message>
        <source>8000(8Mbps)</source>
        <translation>8000k(8Mbps)</translation>
    </message>
    <message>
        <source>Set Default Video Directory</source>
        <translation>Aseta oletusvideokansio</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Tallenna asetukset</translation>
    </message>
    <message>
        <source>Youtube</source>
        <translation>Youtube</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Rumble</translation>
    </message>
    <message>
        <source>Custom site</source>
        <translation>Mukautettu sivusto</translation>
    </message>
    <message>
        <source>Videodownloader from Mint flatpak</source>
        <translation>Videolataaja Mintin flatpakista</translation>
    </message>
    <message>
        <source>Custom downloader</source>
        <translation>Mukautettu lataaja</translation>
    </message>
    <message>
        <source>Celluloid</source>
        <translation>Celluloid</translation>
    </message>
    <message>
        <source>VLC-media player</source>
        <translation>VLC-mediasoitin</translation>
    </message>
    <message>
        <source>mpv-Media player</source>
        <translation>mpv-mediasoitin</translation>
    </message>
    <message>
        <source>SMPlayer</source>
        <translation>SMPlayer</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Play converted video</source>
        <translation>Toista muunnettu video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>mp4</source>
        <translation>mp4</translation>
    </message>
    <message>
        <source>webm</source>
        <translation>webm</translation>
    </message>
    <message>
        <source>mkv</source>
        <translation>mkv</translation>
    </message>
    <message>
        <source>Custom format</source>
        <translation>Mukautettu muoto</translation>
    </message>
    <message>
        <source>Select .conf file</source>
        <translation>Valitse .conf-tiedosto</translation>
    </message>
    <message>
        <source>Load from default .conf file</source>
        <translation>Lataa oletus-.conf-tiedostosta</translation>
    </message>
    <message>
        <source>Save custom .conf file</source>
        <translation>Tallenna mukautettu .conf-tiedosto</translation>
    </message>
    <message>
        <source>Save to custom conf file</source>
        <translation>Tallenna mukautettuun conf-tiedostoon</translation>
    </message>
    <message>
        <source>From default video directory</source>
        <translation>Oletusvideokansiosta</translation>
    </message>
    <message>
        <source>Select input file</source>
        <translation>Valitse lähdetiedosto</translation>
    </message>
    <message>
        <source>Upload to video server</source>
        <translation>Lähetä videopalvelimelle</translation>
    </message>
    <message>
        <source>Open in Kdenlive</source>
        <translation>Avaa Kdenlivessä</translation>
    </message>
    <message>
        <source>In custom video editor</source>
        <translation>Mukautetussa videoeditorissa</translation>
    </message>
    <message>
        <source>Open Gnome Subtitles</source>
        <translation>Avaa Gnome Subtitles</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Tekijät</translation>
    </message>
    <message>
        <source>Help.pdf</source>
        <translation>Help.pdf</translation>
    </message>
    <message>
        <source>Support website</source>
        <translation>Tukisivusto</translation>
    </message>
    <message>
        <source>Join as contributor</source>
        <translation>Liity avustajaksi</translation>
    </message>
    <message>
        <source>Custom bitrate</source>
        <translation>Mukautettu bittinopeus</translation>
    </message>
    <message>
        <source>Convert selected</source>
        <translation>Muunna valittu</translation>
    </message>
    <message>
        <source>Select input video</source>
        <translation>Valitse lähdevideo</translation>
    </message>
    <message>
        <source>Open output directory</source>
        <translation>Avaa kohdekansio</translation>
    </message>
    <message>
        <source>Help from web</source>
        <translation>Ohje verkosta</translation>
    </message>
    <message>
        <source>Default input directory</source>
        <translation>Oletuslähdekansio</translation>
    </message>
    <message>
        <source>Default output directory</source>
        <translation>Oletuskohdekansio</translation>
    </message>
    <message>
        <source>Original (CRF 0)</source>
        <translation>Alkuperäinen (CRF 0)</translation>
    </message>
    <message>
        <source>Open in Kino</source>
        <translation>Avaa Kinossa</translation>
    </message>
    <message>
        <source>Open in Pitivi</source>
        <translation>Avaa Pitivissä</translation>
    </message>
    <message>
        <source>Open default video directory</source>
        <translation>Avaa oletusvideokansio</translation>
    </message>
    <message>
        <source>Open Home directory</source>
        <translation>Avaa kotikansio</translation>
    </message>
    <message>
        <source>Open user´s Home directory</source>
        <translation>Avaa käyttäjän kotikansio</translation>
    </message>
    <message>
        <source>ogv</source>
        <translation>ogv</translation>
    </message>
    <message>
        <source>Extract thumbnails</source>
        <translation>Poimi pikkukuvat</translation>
    </message>
    <message>
        <source>Extract thumbnals</source>
        <translation>Poimi pikkukuvat</translation>
    </message>
    <message>
        <source>Choose best</source>
        <translation>Valitse paras</translation>
    </message>
    <message>
        <source>Trash not chosen</source>
        <translation>Poista valitsemattomat</translation>
    </message>
    <message>
        <source>350x197</source>
        <translation>350x197</translation>
    </message>
    <message>
        <source>350x154</source>
        <translation>350x154</translation>
    </message>
    <message>
        <source>350x205</source>
        <translation>350x205</translation>
    </message>
    <message>
        <source>Open Gimp</source>
        <translation>Avaa Gimp</translation>
    </message>
    <message>
        <source>View input video</source>
        <translation>Katso lähdevideo</translation>
    </message>
    <message>
        <source>View converted video</source>
        <translation>Katso muunnettu video</translation>
    </message>
    <message>
        <source>Cancel thumbnail creation</source>
        <translation>Peruuta pikkukuvien luonti</translation>
    </message>
    <message>
        <source>actionSelectOutput</source>
        <translation>actionSelectOutput</translation>
    </message>
    <message>
        <source>Select  Output</source>
        <translation>Valitse kohde</translation>
    </message>
    <message>
        <source>Select Output</source>
        <translation>Valitse kohde</translation>
    </message>
    <message>
        <source>avi</source>
        <translation>avi</translation>
    </message>
    <message>
        <source>mov</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>Organize videos</source>
        <translation>Järjestä videot</translation>
    </message>
    <message>
        <source>Batch conversion</source>
        <translation>Erämuunnos</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>wmv</source>
        <translation>wmv</translation>
    </message>
    <message>
        <source>Open xviewer Picture viewer</source>
        <translation>Avaa xviewer-kuvankatselin</translation>
    </message>
    <message>
        <source>Open Picture viewer</source>
        <translation>Avaa kuvankatselin</translation>
    </message>
    <message>
        <source>Open in Gnome subtitles</source>
        <translation>Avaa tekstityseditorissa</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Eräkäsittely</translation>
    </message>
    <message>
        <source>Start video capture</source>
        <translation>Aloita videokaappaus</translation>
    </message>
    <message>
        <source>Stop video capture</source>
        <translation>Lopeta videokaappaus</translation>
    </message>
    <message>
        <source>Open Kdenlive</source>
        <translation>Avaa videoeditori</translation>
    </message>
    <message>
        <source>Generate Subtitles with Lantrel</source>
        <translation>Luo tekstitykset Lantrelilla</translation>
    </message>
    <message>
        <source>Import Subtitles file</source>
        <translation>Tuo tekstitystiedosto</translation>
    </message>
    <message>
        <source>Select Subtitles file</source>
        <translation>Valitse tekstitystiedosto</translation>
    </message>
    <message>
        <source>DefaultLanguage</source>
        <translation>Oletuskieli</translation>
    </message>
    <message>
        <source>languageSystemDefault</source>
        <translation>Järjestelmän oletuskieli</translation>
    </message>
    <message>
        <source>LanguageSystemDefault</source>
        <translation>Järjestelmän oletuskieli</translation>
    </message>
    <message>
        <source>LanguageEnglish</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>LanguageFinnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Embed Subtitles file</source>
        <translation>Upota tekstitystiedosto</translation>
    </message>
    <message>
        <source>Extract Embedded Subtitles</source>
        <translation>Pura upotetut tekstitykset</translation>
    </message>
    <message>
        <source>View selected video</source>
        <translation>Katso valitsemasi video</translation>
    </message>
    <message>
        <source>Remove subtitles</source>
        <translation>Poista tekstitykset</translation>
    </message>
    <message>
        <source>Remove Subtitles</source>
        <translation>Poista tekstitykset</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Ohjeteksti</translation>
    </message>
    <message>
        <source>Install Software</source>
        <translation>Asenna ohjelmistoja</translation>
    </message>
    <message>
        <source>Open Flameshot</source>
        <translation>Ota kuvakaappaus</translation>
    </message>
    <message>
        <source>Capture with recordmydesktop</source>
        <translation>Kaappaa recordmydesktopilla</translation>
    </message>
    <message>
        <source>Capture with simplescreenrecorder</source>
        <translation>Kaappaa simplescreenrecorderilla</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup External Tools...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset External Tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show Quillora</source>
        <translation>Näytä Quillora</translation>
    </message>
    <message>
        <source>About Quillora</source>
        <translation>Tietoja Quillorasta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Help file 'Quillora_Help.pdf' not found!</source>
        <translation>Ohjetiedostoa 'Quillora_Help.pdf' ei löytynyt!</translation>
    </message>
    <message>
        <source>Failed to open the help PDF!</source>
        <translation>Ohje-PDF:n avaaminen epäonnistui!</translation>
    </message>
    <message>
        <source>Failed to open the help website!</source>
        <translation>Ohjesivuston avaaminen epäonnistui!</translation>
    </message>
    <message>
        <source>Conversion in Progress</source>
        <translation>Muunnos käynnissä</translation>
    </message>
    <message>
        <source>A conversion is in progress. What would you like to do?</source>
        <translation>Muunnos on käynnissä. Mitä haluat tehdä?</translation>
    </message>
    <message>
        <source>Let it finish in background</source>
        <translation>Anna sen valmistua taustalla</translation>
    </message>
    <message>
        <source>Stop conversion and exit</source>
        <translation>Pysäytä muunnos ja lopeta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Conversion continues in background.
Click the tray icon to reopen.</source>
        <translation>Muunnos jatkuu taustalla.
Avaa ikkuna uudelleen napsauttamalla ilmoitusalueen kuvaketta.</translation>
    </message>
    <message>
        <source>Batch Running</source>
        <translation>Eräajo käynnissä</translation>
    </message>
    <message>
        <source>A batch conversion is running.

Yes = continue in background (hide window)
No  = show batch dialog so you can stop it</source>
        <translation>Eräajo on käynnissä.

Yes = jatka taustalla (piilota ikkuna)
No  = näytä eräajon ikkuna, jotta voit pysäyttää sen</translation>
    </message>
    <message>
        <source>The Quillora project</source>
        <translation>Quillora-projekti</translation>
    </message>
    <message>
        <source>The encoder is already running. Please wait until it has finished.</source>
        <translation>Muunnin on jo käynnissä. Odota, kunnes se on valmis.</translation>
    </message>
    <message>
        <source>Please select an input video first!</source>
        <translation>Valitse ensin lähdevideo!</translation>
    </message>
    <message>
        <source>Input file does not exist: %1</source>
        <translation>Lähdetiedostoa ei ole olemassa: %1</translation>
    </message>
    <message>
        <source>Please select an output format!</source>
        <translation>Valitse tulostemuoto!</translation>
    </message>
    <message>
        <source>Failed to rename input file to %1</source>
        <translation>Lähdetiedoston nimeäminen uudelleen nimelle %1 epäonnistui</translation>
    </message>
    <message>
        <source>The output file is the input file itself:
%1

Please choose another output file.</source>
        <translation>Kohdetiedosto on sama kuin lähdetiedosto:
%1

Valitse toinen kohdetiedosto.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found in %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start conversion: %1</source>
        <translation>Muunnoksen käynnistys epäonnistui: %1</translation>
    </message>
    <message>
        <source>Select Video to Probe for Subtitles</source>
        <translation>Valitse video, josta tekstitykset etsitään</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;All Files (*)</source>
        <translation>Videotiedostot (*.mp4 *.mkv *.avi *.mov *.ts *.webm);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Extract Subtitles</source>
        <translation>Pura tekstitykset</translation>
    </message>
    <message>
        <source>The video “%1” does not exist or is not a file.</source>
        <translation>Videota ”%1” ei ole olemassa tai se ei ole tiedosto.</translation>
    </message>
    <message>
        <source>Failed to probe file:
%1</source>
        <translation>Tiedoston tutkiminen epäonnistui:
%1</translation>
    </message>
    <message>
        <source>No embedded subtitle streams found in “%1”.</source>
        <translation>Tiedostosta ”%1” ei löytynyt upotettuja tekstitysraitoja.</translation>
    </message>
    <message>
        <source>Extract ALL streams</source>
        <translation>Pura KAIKKI raidat</translation>
    </message>
    <message>
        <source>Stream %1 [%2] — %3 %4</source>
        <translation>Raita %1 [%2] — %3 %4</translation>
    </message>
    <message>
        <source>Choose Subtitle Stream</source>
        <translation>Valitse tekstitysraita</translation>
    </message>
    <message>
        <source>Select the subtitle stream to extract:</source>
        <translation>Valitse purettava tekstitysraita:</translation>
    </message>
    <message>
        <source>Save Stream %1 As</source>
        <translation>Tallenna raita %1 nimellä</translation>
    </message>
    <message>
        <source>SubRip Subtitle (*.srt)</source>
        <translation>SubRip-tekstitys (*.srt)</translation>
    </message>
    <message>
        <source>Failed to extract stream %1:
%2</source>
        <translation>Raidan %1 purkaminen epäonnistui:
%2</translation>
    </message>
    <message>
        <source>Stream %1 extracted to:
%2</source>
        <translation>Raita %1 purettiin tiedostoon:
%2</translation>
    </message>
    <message>
        <source>Select Video</source>
        <translation>Valitse video</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.avi)</source>
        <translation>Videot (*.mp4 *.mkv *.avi)</translation>
    </message>
    <message>
        <source>Failed to remove subtitles: </source>
        <translation>Tekstitysten poistaminen epäonnistui: </translation>
    </message>
    <message>
        <source>FFmpeg error: </source>
        <translation>FFmpeg-virhe: </translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Subtitles removed. Output: </source>
        <translation>Tekstitykset poistettu. Tulos: </translation>
    </message>
    <message>
        <source>Video conversion completed!</source>
        <translation>Videon muunnos valmis!</translation>
    </message>
    <message>
        <source>No output directory available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Would you like to open the output directory?</source>
        <translation>Haluatko avata kohdekansion?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Conversion Failed</source>
        <translation>Muunnos epäonnistui</translation>
    </message>
    <message>
        <source>Conversion failed.

Please check your input and try again.</source>
        <translation>Muunnos epäonnistui.

Tarkista lähdetiedosto ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>No output directory selected.</source>
        <translation>Kohdekansiota ei ole valittu.</translation>
    </message>
    <message>
        <source>Open Output Directory?</source>
        <translation>Avataanko kohdekansio?</translation>
    </message>
    <message>
        <source>Would you like to open the output directory to manage files?</source>
        <translation>Haluatko avata kohdekansion tiedostojen hallintaa varten?</translation>
    </message>
    <message>
        <source>Select Video File</source>
        <translation>Valitse videotiedosto</translation>
    </message>
    <message>
        <source>Selected File</source>
        <translation>Valittu tiedosto</translation>
    </message>
    <message>
        <source>Input file selected:
</source>
        <translation>Valittu lähdetiedosto:
</translation>
    </message>
    <message>
        <source>Please select an input file first!</source>
        <translation>Valitse ensin lähdetiedosto!</translation>
    </message>
    <message>
        <source>Select Output File</source>
        <translation>Valitse kohdetiedosto</translation>
    </message>
    <message>
        <source>Output file set to:
</source>
        <translation>Kohdetiedostoksi asetettu:
</translation>
    </message>
    <message>
        <source>Select Video Directory</source>
        <translation>Valitse videokansio</translation>
    </message>
    <message>
        <source>Selected Directory</source>
        <translation>Valittu kansio</translation>
    </message>
    <message>
        <source>You selected: </source>
        <translation>Valitsit: </translation>
    </message>
    <message>
        <source>Directory Error</source>
        <translation>Kansiovirhe</translation>
    </message>
    <message>
        <source>Could not create output directory:
%1</source>
        <translation>Kohdekansiota ei voitu luoda:
%1</translation>
    </message>
    <message>
        <source>Import Subtitles File</source>
        <translation>Tuo tekstitystiedosto</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;All Files (*)</source>
        <translation>Tekstitystiedostot (*.srt *.sub *.ass *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt );;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Virheellinen tiedosto</translation>
    </message>
    <message>
        <source>Only .srt, .sub, .ass, .ssa, .psb, .pjs, .pan, .mpl, .scr, .vkt, .lrc, .dks,and .aqt subtitle files are supported, and some .txt files </source>
        <translation>Vain .srt-, .sub-, .ass-, .ssa-, .psb-, .pjs-, .pan-, .mpl-, .scr-, .vkt-, .lrc-, .dks- ja .aqt-tekstitystiedostot sekä jotkin .txt-tiedostot ovat tuettuja </translation>
    </message>
    <message>
        <source>No Video Selected</source>
        <translation>Videota ei ole valittu</translation>
    </message>
    <message>
        <source>Please select an input video first.</source>
        <translation>Valitse ensin lähdevideo.</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>Tiedosto on jo olemassa</translation>
    </message>
    <message>
        <source>A subtitle file with the same name already exists in the video directory:
%1

Please rename or remove it before importing.</source>
        <translation>Samanniminen tekstitystiedosto on jo videon kansiossa:
%1

Nimeä se uudelleen tai poista se ennen tuontia.</translation>
    </message>
    <message>
        <source>Subtitles Imported</source>
        <translation>Tekstitys tuotu</translation>
    </message>
    <message>
        <source>Subtitles file successfully imported:
%1</source>
        <translation>Tekstitystiedosto tuotiin onnistuneesti:
%1</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Kopiointi epäonnistui</translation>
    </message>
    <message>
        <source>Could not copy the subtitle file.
Please check file permissions or disk space.</source>
        <translation>Tekstitystiedostoa ei voitu kopioida.
Tarkista tiedostojen käyttöoikeudet tai levytila.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitle embedding is not supported in this Windows version yet.
Use Subtitle Edit manually.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video file open to edit subtitles for.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Subtitles File to Edit</source>
        <translation>Valitse muokattava tekstitystiedosto</translation>
    </message>
    <message>
        <source>Subtitle Files (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)</source>
        <translation>Tekstitystiedostot (*.srt *.ass *.sub *.ssa *.psb *.pjs *.pan *.mpl *.scr *.vkt *.lrc *.dks *.aqt *.txt)</translation>
    </message>
    <message>
        <source>Open Subtitles</source>
        <translation>Avaa tekstitys</translation>
    </message>
    <message>
        <source>The subtitle file “%1” does not exist or is not a regular file.</source>
        <translation>Tekstitystiedostoa ”%1” ei ole olemassa tai se ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subtitle Edit not found.
Opening download page.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In Windows this is implemented in Subtitle Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thumbnail extraction stopped after timeout.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Input file not found or invalid.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not create thumbnails directory.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ffmpeg not found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to start FFmpeg: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Thumbnails saved to:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FFmpeg failed:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Thumbnail Directory</source>
        <translation>Valitse pikkukuvien kansio</translation>
    </message>
    <message>
        <source>Thumbnail not found: %1</source>
        <translation>Pikkukuvaa ei löytynyt: %1</translation>
    </message>
    <message>
        <source>Select Video Player Executable</source>
        <translation>Valitse videosoittimen suoritettava tiedosto</translation>
    </message>
    <message>
        <source>Executable files (*)</source>
        <translation>Suoritettavat tiedostot (*)</translation>
    </message>
    <message>
        <source>No Player Selected</source>
        <translation>Soitinta ei ole valittu</translation>
    </message>
    <message>
        <source>No video player was chosen.</source>
        <translation>Videosoitinta ei valittu.</translation>
    </message>
    <message>
        <source>Select Video Player</source>
        <translation>Valitse videosoitin</translation>
    </message>
    <message>
        <source>Installed Video‐Capable Applications:</source>
        <translation>Asennetut videota toistavat sovellukset:</translation>
    </message>
    <message>
        <source>No video or thumbnail available.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video open. Video editor will start normally.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No video open. A Screenshot taker program will start normally.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Program not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 was not found in standard locations.

Would you like to locate the executable manually?

(You only need to do this once — path will be saved.)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Locate manually</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download from website</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Executables (*.exe)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Executables (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select %1 executable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 could not be launched.
You can try again later or set the path manually from Settings.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No input video selected yet.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No converted video yet. Convert first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Video to Play</source>
        <translation>Valitse toistettava video</translation>
    </message>
    <message>
        <source>Video Files (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;All Files (*)</source>
        <translation>Videotiedostot (*.mp4 *.mkv *.avi *.mov *.webm *.ogv *.wmv);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>You have not set a default video player yet.
Go to Custom → Select Video Player and choose one first.</source>
        <translation>Et ole vielä asettanut oletusvideosoitinta.
Valitse ensin soitin kohdasta Mukautettu → Valitse videosoitin.</translation>
    </message>
    <message>
        <source>No video to play.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Celluloid is Linux-only. Using VLC instead.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Custom Player</source>
        <translation>Valitse mukautettu soitin</translation>
    </message>
    <message>
        <source>Player Set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Using system default player.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default player set to: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select Preset</source>
        <translation>Valitse esiasetus</translation>
    </message>
    <message>
        <source>Choose a preset for Screen %1 or select Custom</source>
        <translation>Valitse esiasetus näytölle %1 tai valitse Mukautettu</translation>
    </message>
    <message>
        <source>Select Display</source>
        <translation>Valitse näyttö</translation>
    </message>
    <message>
        <source>Select display for Screen %1</source>
        <translation>Valitse näyttö näytölle %1</translation>
    </message>
    <message>
        <source>X Offset</source>
        <translation>X-siirtymä</translation>
    </message>
    <message>
        <source>Enter X offset for Screen %1 (detected: %2)</source>
        <translation>Anna näytön %1 X-siirtymä (havaittu: %2)</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message>
        <source>Enter width for Screen %1 (detected: %2)</source>
        <translation>Anna näytön %1 leveys (havaittu: %2)</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>Enter height for Screen %1 (detected: %2)</source>
        <translation>Anna näytön %1 korkeus (havaittu: %2)</translation>
    </message>
    <message>
        <source>Asetus tarvitaan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1:ta ei löytynyt automaattisesti.

Valitse ohjelman .exe-tiedosto.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suoritettavat tiedostot (*.exe)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suoritettavat tiedostot (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Valitse %1:n suoritettava tiedosto</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Asetus valmis</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ulkoisten ohjelmien polut on nyt asetettu.
Voit muuttaa niitä myöhemmin asetuksista.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ulkoisten ohjelmien asetukset nollattu.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>helpDialog</name>
    <message>
        <source>Help Ohje text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Help text :&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>