<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>VideoConverter</name>
    <message>
        <source>Quillora</source>
        <translation>Quillora 2.0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Video quality 0 original (big file) 51 very compressed (tiny file)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Videon laatu 0 alkuperäinen (iso tiedosto) 51 hyvin pakattu (pieni tiedosto)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Conversion progress 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" font-size:12pt;"&gt;Muunnoksen edistyminen 0 - 100 %&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Thumbnail extraction start time in sec</source>
        <translation>Pikkukuvien poiminnan aloitusaika sekunteina</translation>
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
        <translation>Valitse bittinopeus</translation>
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
        <translation>Valitse videot</translation>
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
        <translation>Videokaappaus</translation>
    </message>
    <message>
        <source>Video Quality</source>
        <translation>Videon laatu</translation>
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
</context>
</TS>