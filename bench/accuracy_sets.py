"""The sets of catalogues that bench/guess_accuracy measures on, each a list of Debian packages
and the catalogues of theirs it holds.

"tuning" is what the costs in convert/guess/costs.h were tried on (the installed catalogues and
more packages); every other set is of packages not installed here, each measured once before its errors were looked at.
The sixth round's rules and its two changed costs were tried on the first six held-out sets too,
the seventh round's on all but the tenth, the twelfth and the help set, the eighth's on all but
the tenth, the twelfth, Wesnoth, the help and the web sets.
"""

# The help documents of the help set: each is one catalogue, its Hebrew paragraphs the translations
# of the English ones in the same place of usr/share/help/C.
HELP_DOCUMENTS = [
    "atril", "caja-actions-config-tool", "deja-dup", "engrampa", "eom", "gnome-help", "mate-accessx-status",
    "mate-battstat", "mate-calc", "mate-char-palette", "mate-clock", "mate-control-center",
    "mate-cpufreq-applet", "mate-dictionary", "mate-disk-usage-analyzer", "mate-drivemount", "mate-fish",
    "mate-geyes", "mate-multiload", "mate-netspeed-applet", "mate-power-manager", "mate-search-tool",
    "mate-sensors-applet", "mate-stickynotes-applet", "mate-system-log", "mate-system-monitor", "mate-terminal",
    "mate-trashapplet", "mate-user-guide", "mate-user-share", "mateweather", "org.parlatype.Parlatype", "pluma",
    "pluma-plugins"]

# Where in its package each catalogue of the Qt set is, as a .qm file: --unpack converts it.
QT_CATALOGUES = {
    "Internationalization.mo": ("flameshot", "usr/share/flameshot/translations/Internationalization_he.qm"),
    "OpenOrienteering.mo": ("openorienteering-mapper", "usr/share/openorienteering-mapper/translations/OpenOrienteering_he.qm"),
    "OpenShot.mo": ("openshot-qt", "usr/lib/python3/dist-packages/openshot_qt/language/OpenShot_he.qm"),
    "QtSpell.mo": ("libqtspell-qt5-data", "usr/share/qt5/translations/QtSpell_he.qm"),
    "client.mo": ("nextcloud-desktop-l10n", "usr/share/nextcloud/i18n/client_he.qm"),
    "colorpicker.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/colorpicker/colorpicker_he.qm"),
    "compton-conf.mo": ("compton-conf-l10n", "usr/share/compton-conf/translations/compton-conf_he.qm"),
    "cpuload.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/cpuload/cpuload_he.qm"),
    "customcommand.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/customcommand/customcommand_he.qm"),
    "cutefish-polkit-agent.mo": ("cutefish-core", "usr/share/cutefish-polkit-agent/translations/he_IL.qm"),
    "cutefish-settings-daemon.mo": ("cutefish-core", "usr/share/cutefish-settings-daemon/translations/he_IL.qm"),
    "cutefish-shutdown.mo": ("cutefish-core", "usr/share/cutefish-shutdown/translations/he_IL.qm"),
    "cutemaze.mo": ("cutemaze", "usr/share/cutemaze/translations/cutemaze_he.qm"),
    "dde-network-utils.mo": ("libdde-network-utils1", "usr/share/dde-network-utils/translations/dde-network-utils_he.qm"),
    "deepin-boot-maker.mo": ("deepin-boot-maker", "usr/share/deepin-boot-maker/translations/deepin-boot-maker_he.qm"),
    "deepin-deb-installer.mo": ("deepin-deb-installer", "usr/share/deepin-deb-installer/translations/deepin-deb-installer_he.qm"),
    "deepin-image-viewer.mo": ("deepin-image-viewer", "usr/share/deepin-image-viewer/translations/deepin-image-viewer_he.qm"),
    "deepin-movie.mo": ("deepin-movie", "usr/share/deepin-movie/translations/deepin-movie_he.qm"),
    "deepin-picker.mo": ("deepin-picker", "usr/share/deepin-picker/translations/deepin-picker_he.qm"),
    "desktopswitch.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/desktopswitch/desktopswitch_he.qm"),
    "directorymenu.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/directorymenu/directorymenu_he.qm"),
    "dom.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/dom/dom_he.qm"),
    "dtkwidget.mo": ("libdtkwidget5", "usr/share/libdtk-5.5.23/DWidget/translations/dtkwidget_he.qm"),
    "feathernotes.mo": ("feathernotes-l10n", "usr/share/feathernotes/translations/feathernotes_he.qm"),
    "featherpad.mo": ("featherpad-l10n", "usr/share/featherpad/translations/featherpad_he.qm"),
    "fet.mo": ("fet-data", "usr/share/fet/translations/fet_he.qm"),
    "focuswriter.mo": ("focuswriter", "usr/share/focuswriter/translations/focuswriter_he.qm"),
    "gcompris.mo": ("gcompris-qt-data", "usr/share/gcompris-qt/translations/gcompris_he.qm"),
    "kbindicator.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/kbindicator/kbindicator_he.qm"),
    "keepassxc.mo": ("keepassxc", "usr/share/keepassxc/translations/keepassxc_he.qm"),
    "kvantummanager.mo": ("qt5-style-kvantum-l10n", "usr/share/kvantummanager/translations/kvantummanager_he.qm"),
    "kvantumpreview.mo": ("qt5-style-kvantum-l10n", "usr/share/kvantumpreview/translations/kvantumpreview_he.qm"),
    "libfm-qt.mo": ("libfm-qt-l10n", "usr/share/libfm-qt/translations/libfm-qt_he.qm"),
    "liblxqt.mo": ("liblxqt-l10n", "usr/share/lxqt/translations/liblxqt/liblxqt_he.qm"),
    "lrc.mo": ("jami", "usr/share/jami/translations/lrc_he.qm"),
    "lximage-qt.mo": ("lximage-qt-l10n", "usr/share/lximage-qt/translations/lximage-qt_he.qm"),
    "lxqt-about.mo": ("lxqt-about-l10n", "usr/share/lxqt/translations/lxqt-about/lxqt-about_he.qm"),
    "lxqt-admin-time.mo": ("lxqt-admin-l10n", "usr/share/lxqt/translations/lxqt-admin-time/lxqt-admin-time_he.qm"),
    "lxqt-admin-user.mo": ("lxqt-admin-l10n", "usr/share/lxqt/translations/lxqt-admin-user/lxqt-admin-user_he.qm"),
    "lxqt-archiver.mo": ("lxqt-archiver-l10n", "usr/share/lxqt-archiver/translations/lxqt-archiver_he.qm"),
    "lxqt-config-appearance.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-appearance/lxqt-config-appearance_he.qm"),
    "lxqt-config-brightness.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-brightness/lxqt-config-brightness_he.qm"),
    "lxqt-config-cursor.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-cursor/lxqt-config-cursor_he.qm"),
    "lxqt-config-file-associations.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-file-associations/lxqt-config-file-associations_he.qm"),
    "lxqt-config-globalkeyshortcuts.mo": ("lxqt-globalkeys-l10n", "usr/share/lxqt/translations/lxqt-config-globalkeyshortcuts/lxqt-config-globalkeyshortcuts_he.qm"),
    "lxqt-config-input.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-input/lxqt-config-input_he.qm"),
    "lxqt-config-locale.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-locale/lxqt-config-locale_he.qm"),
    "lxqt-config-monitor.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config-monitor/lxqt-config-monitor_he.qm"),
    "lxqt-config-notificationd.mo": ("lxqt-notificationd-l10n", "usr/share/lxqt/translations/lxqt-config-notificationd/lxqt-config-notificationd_he.qm"),
    "lxqt-config-powermanagement.mo": ("lxqt-powermanagement-l10n", "usr/share/lxqt/translations/lxqt-config-powermanagement/lxqt-config-powermanagement_he.qm"),
    "lxqt-config-session.mo": ("lxqt-session-l10n", "usr/share/lxqt/translations/lxqt-config-session/lxqt-config-session_he.qm"),
    "lxqt-config.mo": ("lxqt-config-l10n", "usr/share/lxqt/translations/lxqt-config/lxqt-config_he.qm"),
    "lxqt-leave.mo": ("lxqt-session-l10n", "usr/share/lxqt/translations/lxqt-leave/lxqt-leave_he.qm"),
    "lxqt-notificationd.mo": ("lxqt-notificationd-l10n", "usr/share/lxqt/translations/lxqt-notificationd/lxqt-notificationd_he.qm"),
    "lxqt-openssh-askpass.mo": ("lxqt-openssh-askpass-l10n", "usr/share/lxqt/translations/lxqt-openssh-askpass/lxqt-openssh-askpass_he.qm"),
    "lxqt-panel.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/lxqt-panel_he.qm"),
    "lxqt-policykit-agent.mo": ("lxqt-policykit-l10n", "usr/share/lxqt/translations/lxqt-policykit-agent/lxqt-policykit-agent_he.qm"),
    "lxqt-powermanagement.mo": ("lxqt-powermanagement-l10n", "usr/share/lxqt/translations/lxqt-powermanagement/lxqt-powermanagement_he.qm"),
    "lxqt-runner.mo": ("lxqt-runner-l10n", "usr/share/lxqt/translations/lxqt-runner/lxqt-runner_he.qm"),
    "lxqt-session.mo": ("lxqt-session-l10n", "usr/share/lxqt/translations/lxqt-session/lxqt-session_he.qm"),
    "lxqt-sudo.mo": ("lxqt-sudo-l10n", "usr/share/lxqt/translations/lxqt-sudo/lxqt-sudo_he.qm"),
    "mainmenu.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/mainmenu/mainmenu_he.qm"),
    "manuskript.mo": ("manuskript", "usr/share/manuskript/i18n/manuskript_he.qm"),
    "meteo-qt.mo": ("meteo-qt-l10n", "usr/share/meteo_qt/translations/meteo-qt_he.qm"),
    "minitube.mo": ("minitube", "usr/share/minitube/locale/he_IL.qm"),
    "mixxx.mo": ("mixxx-data", "usr/share/mixxx/translations/mixxx_he.qm"),
    "mount.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/mount/mount_he.qm"),
    "mscore.mo": ("musescore3-common", "usr/share/mscore3-3.2/locale/mscore_he.qm"),
    "networkmonitor.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/networkmonitor/networkmonitor_he.qm"),
    "nm-tray.mo": ("nm-tray-l10n", "usr/share/nm-tray/nm-tray_he.qm"),
    "obconf-qt.mo": ("obconf-qt-l10n", "usr/share/obconf-qt/translations/obconf-qt_he.qm"),
    "pavucontrol-qt.mo": ("pavucontrol-qt-l10n", "usr/share/pavucontrol-qt/translations/pavucontrol-qt_he.qm"),
    "pcmanfm-qt.mo": ("pcmanfm-qt-l10n", "usr/share/pcmanfm-qt/translations/pcmanfm-qt_he.qm"),
    "pege.mo": ("peg-e", "usr/share/peg-e/translations/pege_he.qm"),
    "psi.mo": ("psi-l10n", "usr/share/psi/translations/psi_he.qm"),
    "q4wine.mo": ("q4wine", "usr/share/q4wine/l10n/q4wine_he.qm"),
    "qabcs.mo": ("qabcs-data", "usr/share/qabcs/langs/qabcs_he.qm"),
    "qastools.mo": ("qastools-common", "usr/share/qastools/l10n/qastools_he.qm"),
    "qpdfview.mo": ("qpdfview-translations", "usr/share/qpdfview/qpdfview_he.qm"),
    "qps.mo": ("qps", "usr/share/qps/translations/qps_he.qm"),
    "qt.mo": ("qttranslations5-l10n", "usr/share/qt5/translations/qt_he.qm"),
    "qtbase.mo": ("qttranslations5-l10n", "usr/share/qt5/translations/qtbase_he.qm"),
    "qterminal.mo": ("qterminal-l10n", "usr/share/qterminal/translations/qterminal_he.qm"),
    "qtermwidget.mo": ("qtermwidget5-data", "usr/share/qtermwidget5/translations/qtermwidget_he.qm"),
    "qtscript.mo": ("qttranslations5-l10n", "usr/share/qt5/translations/qtscript_he.qm"),
    "quicklaunch.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/quicklaunch/quicklaunch_he.qm"),
    "ring_client_windows.mo": ("jami", "usr/share/jami/translations/ring_client_windows_he.qm"),
    "screengrab.mo": ("screengrab", "usr/share/screengrab/translations/screengrab_he.qm"),
    "sddm.mo": ("sddm", "usr/share/sddm/translations/he.qm"),
    "sensors.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/sensors/sensors_he.qm"),
    "showdesktop.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/showdesktop/showdesktop_he.qm"),
    "simplescreenrecorder.mo": ("simplescreenrecorder", "usr/share/simplescreenrecorder/translations/simplescreenrecorder_he.qm"),
    "smplayer.mo": ("smplayer-l10n", "usr/share/smplayer/translations/smplayer_he_IL.qm"),
    "smtube.mo": ("smtube", "usr/share/smtube/translations/smtube_he_IL.qm"),
    "spacer.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/spacer/spacer_he.qm"),
    "statusnotifier.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/statusnotifier/statusnotifier_he.qm"),
    "stopmotion.mo": ("stopmotion", "usr/share/stopmotion/translations/stopmotion_he.qm"),
    "sysstat.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/sysstat/sysstat_he.qm"),
    "tanglet.mo": ("tanglet-data", "usr/share/tanglet/translations/tanglet_he.qm"),
    "taskbar.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/taskbar/taskbar_he.qm"),
    "terminalwidget.mo": ("deepin-terminal", "usr/share/terminalwidget5/translations/terminalwidget_he.qm"),
    "tetzle.mo": ("tetzle", "usr/share/tetzle/translations/tetzle_he.qm"),
    "tiled.mo": ("tiled", "usr/share/tiled/translations/tiled_he.qm"),
    "tours.mo": ("musescore3-common", "usr/share/mscore3-3.2/locale/tours_he.qm"),
    "valentina.mo": ("valentina-l10n", "usr/share/valentina/translations/valentina_he_IL.qm"),
    "veyon.mo": ("libveyon-core", "usr/share/veyon/translations/veyon_he.qm"),
    "volume.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/volume/volume_he.qm"),
    "webcamoid.mo": ("webcamoid-data", "usr/share/webcamoid/locale/he.qm"),
    "worldclock.mo": ("lxqt-panel-l10n", "usr/share/lxqt/translations/lxqt-panel/worldclock/worldclock_he.qm"),
    "xyGrib.mo": ("xygrib", "usr/share/qt5/translations/xyGrib_he.qm"),
}

# Each set: the Debian packages whose Hebrew catalogues it holds, and those catalogues. The gtk 3
# and 4 catalogues are left out, being mostly the text of gtk 2, and so are the lists of place and
# time zone names; the MATE programs, forks of GNOME ones in the first held-out set, are held out.
SETS = {
    # The installed catalogues (the second half of them was held out once, but its errors were
    # seen while tuning) and more that were added when the first held-out set had been measured,
    # then programs whose Hebrew holds many English names (darktable on), then a third held-out
    # set, measured once and then looked at (dconf-editor on: GNOME, KDE and Xfce's plugins).
    "tuning": ([
        "evolution-common", "geany-common", "gnome-disk-utility", "evolution-data-server-common", "gvfs-common",
        "gparted-common", "gnome-system-monitor", "gnome-maps", "parole", "gnome-text-editor",
        "xfce4-power-manager-data", "catfish", "aisleriot", "gnome-initial-setup", "iagno", "gnome-music",
        "folks-common", "cheese-common", "gdm3", "libgdata-common", "four-in-a-row", "thunar-volman",
        "xfce4-appfinder", "gnome-clocks", "gnome-session-common", "gnome-sudoku", "gnome-mines",
        "gnome-screenshot", "gnome-mahjongg", "yelp", "gnome-sound-recorder", "xfce4-taskmanager", "hitori",
        "gnome-klotski", "lightsoff", "darktable", "gnucash-common", "inkscape", "gnome-builder", "meld", "konsole",
        "dolphin", "okular", "vlc-l10n", "sylpheed-i18n", "shotwell-common", "gnumeric-common", "poedit-common",
        "gthumb-data", "ark", "gwenview", "kcalc",
        "dconf-editor", "digikam-data", "epiphany-browser-data", "ghex", "gitg", "gnome-2048",
        "gnome-boxes", "gnome-color-manager", "gnome-connections", "gnome-console", "gnome-desktop3-data",
        "gnome-dictionary", "gnome-photos", "gnome-power-manager", "gnome-remote-desktop", "gnome-taquin",
        "gnome-usage", "gnome-user-share", "gpicview", "kalzium-data", "kbounce", "kbruch", "kcharselect",
        "kdeconnect", "kdenlive-data", "kfind", "kget", "khelpcenter", "kinfocenter", "klines", "kmahjongg", "kmail",
        "kmenuedit", "kmines", "kmouth", "kolourpaint", "konqueror", "kpat", "kreversi", "kscreen", "ktorrent-data",
        "kturtle", "lxterminal", "plasma-desktop-data", "remmina-common", "systemsettings", "thunar-archive-plugin",
        "thunar-media-tags-plugin", "xfburn", "xfce4-battery-plugin", "xfce4-clipman", "xfce4-cpugraph-plugin",
        "xfce4-dict", "xfce4-diskperf-plugin", "xfce4-genmon-plugin", "xfce4-netload-plugin", "xfce4-places-plugin",
        "xfce4-pulseaudio-plugin", "xfce4-sensors-plugin", "xfce4-systemload-plugin", "xfce4-timer-plugin",
        "xfce4-verve-plugin", "xfce4-wavelan-plugin", "xfce4-weather-plugin", "xfce4-xkb-plugin"], [
        "glib20.mo", "gtk20-properties.mo", "gsettings-desktop-schemas.mo", "gdk-pixbuf.mo", "PackageKit.mo",
        "at-spi2-core.mo", "avahi.mo", "appstream.mo", "iso_*.mo",
        "gtk20.mo", "xkeyboard-config.mo", "shared-mime-info.mo", "Linux-PAM.mo", "python-apt.mo",
        "software-properties.mo", "shadow.mo", "pg_config-15.mo", "wget.mo", "xdg-user-dirs.mo", "make.mo",
        "diffutils.mo", "grep.mo", "sed.mo",
        "evolution.mo", "geany.mo", "gnome-disk-utility.mo", "evolution-data-server.mo", "gvfs.mo", "gparted.mo",
        "gnome-system-monitor.mo", "gnome-maps.mo", "parole.mo", "gnome-text-editor.mo", "xfce4-power-manager.mo",
        "catfish.mo", "aisleriot.mo", "gnome-initial-setup.mo", "iagno.mo", "org.gnome.Music.mo", "folks.mo",
        "cheese.mo", "gdm.mo", "gdata.mo", "four-in-a-row.mo", "thunar-volman.mo", "xfce4-appfinder.mo",
        "gnome-clocks.mo", "gnome-session-43.mo", "gnome-sudoku.mo", "gnome-mines.mo", "gnome-screenshot.mo",
        "gnome-mahjongg.mo", "yelp.mo", "org.gnome.SoundRecorder.mo", "xfce4-taskmanager.mo", "hitori.mo",
        "gnome-klotski.mo", "lightsoff.mo", "darktable.mo", "gnucash.mo", "inkscape.mo", "gnome-builder.mo", "meld.mo",
        "konsole.mo", "dolphin.mo", "okular.mo", "vlc.mo", "sylpheed.mo", "shotwell.mo", "gnumeric*.mo", "poedit.mo",
        "gthumb.mo", "ark.mo", "gwenview.mo", "kcalc.mo",
        "dconf-editor.mo", "digikam.mo", "epiphany.mo", "ghex.mo", "gitg.mo", "gnome-2048.mo", "gnome-boxes.mo",
        "gnome-color-manager.mo", "gnome-connections.mo", "kgx.mo", "gnome-desktop-3.0.mo", "gnome-dictionary.mo",
        "gnome-photos.mo", "gnome-power-manager.mo", "gnome-remote-desktop.mo", "gnome-taquin.mo", "gnome-usage.mo",
        "gnome-user-share.mo", "gpicview.mo", "kalzium.mo", "kbounce.mo", "kbruch.mo", "kcharselect.mo",
        "kdeconnect-*.mo", "plasma_applet_org.kde.kdeconnect.mo", "kdenlive.mo", "kfind.mo", "kget.mo",
        "khelpcenter5.mo", "kcm*.mo", "klines.mo", "kmahjongg.mo", "kmail.mo", "kmenuedit.mo", "kmines.mo",
        "kmouth.mo", "kolourpaint.mo", "kfmclient.mo", "konqueror.mo", "kpat.mo", "kreversi.mo", "kscreen.mo",
        "ktorrent.mo", "kturtle.mo", "lxterminal.mo", "kaccess.mo", "knetattach5.mo", "plasma_*.mo",
        "plasmaactivitymanager.mo", "remmina.mo", "systemsettings.mo", "thunar-archive-plugin.mo",
        "thunar-media-tags-plugin.mo", "xfburn.mo", "xfce4-*-plugin.mo", "xfce4-dict.mo"]),
    # Measured once before the tuning set grew; its errors were never looked at.
    "held-out": ([
        "deja-dup", "eog", "evince-common", "file-roller", "gedit-common", "gimp-data",
        "gnome-control-center-data", "gnome-shell-common", "gnome-software-common", "gnome-terminal-data",
        "nautilus-data", "network-manager-gnome", "pidgin-data", "rhythmbox-data", "ristretto", "synaptic",
        "thunar-data", "totem-common", "xfce4-panel", "xfce4-session", "xfce4-settings", "mousepad",
        "libgweather-4-common", "libsecret-common", "libsoup2.4-common", "libvte-2.91-common", "texinfo",
        "recode"], [
        "deja-dup.mo", "eog.mo", "evince.mo", "file-roller.mo", "gedit.mo", "gimp20*.mo",
        "gnome-control-center-2.0.mo", "gnome-shell.mo", "gnome-software.mo", "gnome-terminal.mo", "nautilus.mo",
        "nm-applet.mo", "pidgin.mo", "rhythmbox.mo", "ristretto.mo", "synaptic.mo", "thunar.mo", "totem.mo",
        "xfce4-panel.mo", "xfce4-session.mo", "xfce4-settings.mo", "mousepad.mo", "libgweather-4.0.mo",
        "libsecret.mo", "libsoup.mo", "vte-2.91.mo", "texinfo.mo", "recode.mo"]),
    # Measured only at the end of the second round of tuning.
    "held-out-2": ([
        "brasero-common", "gnome-settings-daemon-common", "seahorse", "gnome-calculator", "xfce4-terminal",
        "rygel", "gucharmap", "gnome-chess", "xfdesktop4-data", "simple-scan", "gnome-calendar", "gnome-tetravex",
        "xfwm4", "gnome-contacts", "xfce4-screenshooter", "gnome-tweaks", "gnome-font-viewer", "gnome-nibbles",
        "libgsf-1-common", "gnome-robots", "tracker", "gnome-keyring", "tali", "gnome-logs", "quadrapassel",
        "xfce4-notifyd", "xfce4-whiskermenu-plugin", "baobab", "swell-foop", "libadwaita-1-0", "five-or-more",
        "policykit-1-gnome", "gnome-weather", "gnome-characters", "lightdm-gtk-greeter", "caja-common",
        "pluma-common", "atril-common", "engrampa-common"], [
        "brasero.mo", "gnome-settings-daemon.mo", "seahorse.mo", "gnome-calculator.mo", "xfce4-terminal.mo",
        "rygel.mo", "gucharmap.mo", "gnome-chess.mo", "xfdesktop.mo", "simple-scan.mo", "gnome-calendar.mo",
        "gnome-tetravex-gui.mo", "xfwm4.mo", "gnome-contacts.mo", "xfce4-screenshooter.mo", "gnome-tweaks.mo",
        "gnome-font-viewer.mo", "gnome-nibbles.mo", "libgsf.mo", "gnome-robots.mo", "tracker3.mo",
        "gnome-keyring.mo", "tali.mo", "gnome-logs.mo", "quadrapassel.mo", "xfce4-notifyd.mo",
        "xfce4-whiskermenu-plugin.mo", "baobab.mo", "swell-foop.mo", "libadwaita.mo", "five-or-more.mo",
        "polkit-gnome-1.mo", "org.gnome.Weather.mo", "org.gnome.Characters.mo", "lightdm-gtk-greeter.mo",
        "caja.mo", "pluma.mo", "atril.mo", "engrampa.mo"]),
    # Measured only at the end of the third round: programs of KDE and of LXDE, Xfce's plugins
    # and more.
    "held-out-3": ([
        "akregator", "blinken", "bluedevil", "blueman", "bomber", "dragonplayer", "gigolo", "gnome-nettool",
        "gnome-system-tools", "gufw", "juk", "kalarm", "kanagram", "katomic", "kcolorchooser", "kde-config-sddm",
        "kdf", "kdialog", "kgamma5", "kgpg", "khangman", "kjumpingcube", "kleopatra", "kmag", "kmix", "kmousetool",
        "kmplot", "knavalbattle", "knetwalk", "knotes", "kolf", "konquest", "kontact", "korganizer", "krdc", "krfb",
        "kruler", "kshisen", "kspaceduel", "kteatime", "ktimer", "light-locker", "lokalize", "lxappearance",
        "lxinput", "lxrandr", "lxtask", "orca", "pavucontrol", "plasma-nm", "plasma-pa", "sweeper",
        "system-config-printer-common", "thunar-vcs-plugin", "transmission-gtk", "usermode", "xfce4-cpufreq-plugin",
        "xfce4-eyes-plugin", "xfce4-fsguard-plugin", "xfce4-indicator-plugin", "xfce4-mailwatch-plugin",
        "xfce4-mpc-plugin", "xfce4-panel-profiles", "xfce4-smartbookmark-plugin"], [
        "akregator.mo", "blinken.mo", "bluedevil.mo", "plasma_applet_org.kde.plasma.bluetooth.mo", "blueman.mo",
        "bomber.mo", "dragonplayer.mo", "gigolo.mo", "gnome-nettool.mo", "gnome-system-tools.mo", "gufw.mo", "juk.mo",
        "kalarm.mo", "kanagram.mo", "katomic.mo", "kcolorchooser.mo", "kcm_sddm.mo", "kdf.mo", "kdialog.mo",
        "kcmkgamma.mo", "kgpg.mo", "khangman.mo", "kjumpingcube.mo", "kleopatra.mo", "kmag.mo", "kmix.mo",
        "kmousetool.mo", "kmplot.mo", "knavalbattle.mo", "knetwalk.mo", "knotes.mo", "kolf.mo", "konquest.mo",
        "kontact.mo", "korganizer.mo", "krdc.mo", "krfb.mo", "kruler.mo", "kshisen.mo", "kspaceduel.mo",
        "kteatime.mo", "ktimer.mo", "light-locker.mo", "lokalize.mo", "lxappearance.mo", "lxinput.mo", "lxrandr.mo",
        "lxtask.mo", "orca.mo", "pavucontrol.mo", "plasma_applet_org.kde.plasma.networkmanagement.mo",
        "plasmanetworkmanagement-kcm.mo", "plasmanetworkmanagement-libs.mo", "kcm_pulseaudio.mo",
        "plasma_applet_org.kde.plasma.volume.mo", "sweeper.mo", "system-config-printer.mo", "thunar-vcs-plugin.mo",
        "transmission-gtk.mo", "usermode.mo", "xfce4-cpufreq-plugin.mo", "xfce4-eyes-plugin.mo",
        "xfce4-fsguard-plugin.mo", "xfce4-indicator-plugin.mo", "xfce4-mailwatch-plugin.mo", "xfce4-mpc-plugin.mo",
        "xfce4-panel-profiles.mo", "xfce4-smartbookmark-plugin.mo"]),
    # Measured once, at the end of the fourth round: a draw from the packages of Debian that have
    # Hebrew catalogues and are in no set above (calligra, gtg, fwupd, mutter, openbox, synfig...);
    # its errors were looked at in the fifth.
    "held-out-4": ([
        "sugar-session", "gtg", "plasma-integration", "menu", "arctica-greeter", "mate-sensors-applet-common",
        "pidgin-guifications", "calligrasheets-data", "kross", "cairo-dock-plug-in-data", "polkit-kde-agent-1",
        "network-manager-openvpn", "compizconfig-settings-manager", "glib-networking-common", "ncmpc",
        "lomiri-indicator-transfer-common", "fwupd", "mate-utils-common", "libfcitx5-qt-data",
        "libsoup-3.0-common", "workrave-data", "realmd", "libtotem-plparser-common", "calligra-data",
        "synfigstudio", "python3-aeidon", "gtk2-engines", "fcitx5-kkc", "lepton-eda", "karbon",
        "mutter-common", "lomiri-gallery-app-common", "gxneur", "spacefm-common", "amule-common", "mozo",
        "libkf5newstuff-data", "xdg-desktop-portal-kde", "parley-data", "xdg-desktop-portal",
        "lomiri-indicator-network", "kde-config-fcitx5", "ukui-media-common", "birdfont-common", "kdoctools5",
        "openbox", "stardict-common", "apparmor", "ocrfeeder", "clapper", "python3-monajat", "mnemosyne",
        "asunder", "obsession", "lightdm", "kfloppy", "kjots", "gdmap"], [
        "sugar.mo", "gtg.mo", "plasmaintegration5.mo", "menu-sections.mo", "arctica-greeter.mo",
        "mate-sensors-applet.mo", "guifications.mo", "calligrasheets.mo", "calligrasheets_calendar.mo",
        "kross5.mo", "cairo-dock-plugins.mo", "polkit-kde-authentication-agent-1.mo",
        "NetworkManager-openvpn.mo", "ccsm.mo", "glib-networking.mo", "ncmpc.mo", "indicator-transfer.mo",
        "fwupd.mo", "mate-utils.mo", "fcitx5-qt.mo", "libsoup-3.0.mo", "workrave.mo", "realmd.mo",
        "totem-pl-parser.mo", "calligra.mo", "calligra_shape_picture.mo", "calligra_textediting_spellcheck.mo",
        "calligra_textediting_thesaurus.mo", "calligrafilters.mo", "koconverter.mo", "synfigstudio.mo",
        "gaupol.mo", "gtk-engines.mo", "fcitx5-kkc.mo", "libleptongui.mo", "KarbonFilterEffects.mo",
        "KarbonTools.mo", "karbon.mo", "mutter.mo", "lomiri-gallery-app.mo", "gxneur.mo", "spacefm.mo",
        "amule.mo", "mozo.mo", "knewstuff5.mo", "xdg-desktop-portal-kde.mo", "parley.mo",
        "xdg-desktop-portal.mo", "lomiri-indicator-network.mo", "org.fcitx.fcitx5.kcm.mo", "ukui-media.mo",
        "birdfont.mo", "kdoctools5.mo", "openbox.mo", "stardict.mo", "apparmor-parser.mo", "ocrfeeder.mo",
        "com.github.rafostar.Clapper.mo", "monajat.mo", "mnemosyne.mo", "asunder.mo", "obsession-logout.mo",
        "lightdm.mo", "kfloppy.mo", "kjots.mo", "GdMap.mo"]),
    # A second draw from the same packages, the list of freeciv's nations left out as the lists of
    # places are; measured once in the fifth round, and its totals seen as later rules were tried.
    "held-out-5": ([
        "mate-menus", "gnome-subtitles", "policycoreutils", "konq-plugins", "sosreport", "notification-daemon",
        "terminator", "polari", "mc-data", "libsynfig0a", "ayatana-indicator-common", "libkf5khtml-data",
        "remote-logon-service", "gnome-shell-extension-kimpanel", "mate-user-share-common", "backintime-common",
        "xiphos-data", "encfs", "compiz-core", "ktouch-data", "libkf5kontactinterface5", "ukwm-common",
        "gnome-shell-extension-desktop-icons-ng", "latexila-data", "libwnck-common", "cinnamon-desktop-data",
        "lomiri-music-app", "anjuta-common", "plasma-framework", "gedit-plugins-common",
        "libgnome-games-support-common", "gtranslator", "fcitx5-data", "qreator", "libendless-0-common",
        "endeavour-common", "qml-module-lomiri-components-extras", "sound-juicer", "budgie-core", "dialect",
        "mate-media-common", "libkf5baloowidgets5", "dasher-data", "debian-edu-router-fai", "accerciser",
        "vala-panel-appmenu-common", "accountwizard", "gcr", "redshift", "eog-plugins-common", "eom-common",
        "handbrake", "kactivitymanagerd", "fcitx5-unikey", "libwebkitgtk-6.0-4", "viewnior",
        "network-manager-openconnect", "mate-notification-daemon-common", "freeciv-data", "fcitx5-skk"], [
        "NetworkManager-openconnect.mo", "WebKitGTK-6.0.mo", "accerciser.mo", "accountwizard.mo",
        "akregator_konqplugin.mo", "anjuta.mo", "autorefresh.mo", "ayatana-common.mo", "babelfish.mo",
        "backintime.mo", "baloowidgets5.mo", "budgie-desktop.mo", "cinnamon-desktop.mo", "compiz.mo",
        "dasher.mo", "debian-edu-router-fai.mo", "dialect.mo", "ding.mo", "dirfilterplugin.mo", "encfs.mo",
        "endeavour.mo", "eog-plugins.mo", "eom.mo", "eos-sdk.mo", "fcitx5-skk.mo", "fcitx5-unikey.mo",
        "fcitx5.mo", "freeciv-core.mo", "freeciv-ruledit.mo", "fsview.mo", "gcr.mo", "gedit-plugins.mo",
        "ghb.mo", "gnome-shell-extensions-kimpanel.mo", "gtranslator.mo", "imgalleryplugin.mo",
        "kactivities5.mo", "kgetplugin.mo", "khtml5.mo", "khtmlsettingsplugin.mo", "khtmltts.mo",
        "kontactinterfaces5.mo", "kshellcmdplugin.mo", "ktouch.mo", "latexila.mo", "libgnome-games-support.mo",
        "libplasma5.mo", "libwnck.mo", "lomiri-music-app.mo", "lomiri-ui-extras.mo", "mate-media.mo",
        "mate-menus.mo", "mate-notification-daemon.mo", "mate-user-share.mo", "mc.mo", "notification-daemon.mo",
        "org.gnome.GnomeSubtitles.mo", "polari.mo", "policycoreutils.mo", "qreator.mo", "redshift.mo",
        "remote-logon-service.mo", "searchbarplugin.mo", "sos.mo", "sound-juicer.mo", "synfig.mo",
        "terminator.mo", "uachangerplugin.mo", "ukwm.mo", "vala-panel-appmenu.mo", "viewnior.mo", "xiphos.mo"]),
    # Measured once, at the end of the fifth round: a third draw.
    "held-out-6": ([
        "zypper-common", "modemmanager", "calligrawords-data", "lomiri-calculator-app", "viking", "k3b-i18n",
        "ayatana-indicator-session", "accountsservice", "fcitx5-anthy", "python3-sepolgen", "network-manager",
        "libwnck-3-common", "usermetricsservice", "tigervnc-viewer", "libhdate1", "kwin-style-breeze", "wike",
        "ayatana-indicator-datetime", "kde-style-breeze", "lomiri-clock-app", "gnome-packagekit-common",
        "tasksel-data", "libkf5people-data", "mate-desktop-common", "mate-indicator-applet-common",
        "seahorse-nautilus", "colord-data", "gnome-flashback-common", "mate-user-admin", "mate-session-manager",
        "ssed", "kate5-data", "osmo", "shutter", "chatty", "libkf5xmlgui-data", "libgammu-i18n", "clamtk",
        "libgspell-1-common", "libkf5package-data", "ibus-data", "libparlatype5", "uget", "gnome-multi-writer",
        "pitivi", "khotkeys-data", "command-not-found", "balsa-data", "network-manager-fortisslvpn",
        "gnome-paint", "pybik", "libgrilo-0.3-0", "lomiri-camera-app", "gnome-menus", "lxlauncher",
        "morph-browser", "pmount", "squeekboard", "lomiri-terminal-app", "ayatana-indicator-messages"], [
        "ModemManager.mo", "NetworkManager-fortisslvpn.mo", "NetworkManager.mo", "accounts-service.mo",
        "ayatana-indicator-datetime.mo", "ayatana-indicator-messages.mo", "ayatana-indicator-session.mo",
        "balsa.mo", "breeze_kwin_deco.mo", "breeze_style_config.mo", "calligrawords.mo", "clamtk.mo",
        "colord.mo", "command-not-found.mo", "debian-tasks.mo", "fcitx5-anthy.mo", "gammu.mo",
        "gnome-flashback.mo", "gnome-menus.mo", "gnome-multi-writer.mo", "gnome-packagekit.mo",
        "gnome_paint.mo", "grilo.mo", "gspell-1.mo", "ibus10.mo", "k3b.mo", "kate-ctags-plugin.mo",
        "kate-replicode-plugin.mo", "kate.mo", "katebacktracebrowserplugin.mo", "katebuild-plugin.mo",
        "katecloseexceptplugin.mo", "katefilebrowserplugin.mo", "katekonsoleplugin.mo", "kateproject.mo",
        "katesearch.mo", "katesymbolviewer.mo", "katetextfilter.mo", "katexmltools.mo", "khotkeys.mo",
        "kio_videodvd.mo", "kpeople5.mo", "kxmlgui5.mo", "libgammu.mo", "libhdate.mo", "libk3b.mo",
        "libk3bdevice.mo", "libkpackage5.mo", "libparlatype5.mo", "libusermetrics.mo", "libwnck-3.0.mo",
        "lomiri-calculator-app.mo", "lomiri-camera-app.mo", "lomiri-clock-app.mo", "lomiri-terminal-app.mo",
        "lxlauncher.mo", "mate-desktop.mo", "mate-indicator-applet.mo", "mate-session-manager.mo",
        "mate-user-admin.mo", "morph-browser.mo", "osmo.mo", "pitivi.mo", "pmount.mo", "purism-chatty.mo",
        "pybik.mo", "seahorse-nautilus.mo", "selinux-python.mo", "shutter-plugins.mo",
        "shutter-upload-plugins.mo", "shutter.mo", "squeekboard.mo", "ssed.mo", "tigervnc.mo", "uget.mo",
        "viking.mo", "wike.mo", "zypper.mo"]),
    # Measured once, blind, at the end of the sixth round: a fourth draw.
    "held-out-7": ([
        "libgranite-common", "gconf2-common", "libpanel-common", "tracker-extract", "boinc-manager",
        "caribou", "p11-kit", "debian-edu-router-config", "libkf5notifyconfig-data", "python-caja-common",
        "burner-common", "mousetweaks", "hello", "baloo-kf5", "console-common", "lomiri-common",
        "libwebkit2gtk-4.1-0", "calamares", "kde-style-oxygen-qt5", "content-hub", "phosh", "libzypp-common",
        "caffeine", "plasma-workspace-data", "eviacam", "icewm-common", "sugar-read-activity",
        "sugar-pippy-activity", "cairo-dock-core", "pulseaudio", "qml-module-lomiri-components",
        "libpeas-common", "bookworm", "ibus-typing-booster", "boinc-client", "pipewire-media-session",
        "fcitx5-hangul", "libbytesize-common", "fcitx5-sayura", "parlatype", "enlightenment-data",
        "powerdevil-data", "libgirara-gtk3-3", "planetblupi", "xdg-user-dirs-gtk", "gnome-sushi", "dnf-data",
        "pyhoca-gui", "tasksel", "goobox", "libkf5service-data", "debomatic", "peek", "caja-actions-common",
        "plasma-sdk", "sugar-chat-activity", "gwakeonlan", "mate-user-guide", "xdg-desktop-portal-gtk",
        "onioncircuits"], [
        "BOINC-Client.mo", "BOINC-Manager.mo", "GConf2.mo", "PyHoca-GUI.mo", "WebKitGTK-4.1.mo", "burner.mo",
        "caffeine-indicator.mo", "cairo-dock.mo", "caja-actions.mo", "calamares-python.mo", "caribou.mo",
        "com.github.babluboy.bookworm.mo", "content-hub.mo", "cuttlefish.mo", "cuttlefish_editorplugin.mo",
        "debian-edu-router-config.mo", "debomatic.mo", "dnf.mo", "enlightenment.mo", "eviacam.mo",
        "fcitx5-hangul.mo", "fcitx5-sayura.mo", "freespacenotifier.mo", "goobox.mo", "granite.mo",
        "gwakeonlan.mo", "hello.mo", "ibus-typing-booster.mo", "icewm.mo", "install-keymap.mo",
        "kfontinst.mo", "kholidays_calendar_plugin.mo", "kio5_applications.mo", "kio5_baloosearch.mo",
        "kio5_timeline.mo", "kio_desktop.mo", "klipper.mo", "knotifyconfig5.mo", "krdb.mo", "krunner.mo",
        "kservice5.mo", "ksmserver.mo", "libbytesize.mo", "libgirara-gtk3-3.mo", "libkicker.mo",
        "libkworkspace.mo", "libpanel.mo", "libpeas-1.0.mo", "libpowerdevilcommonconfig.mo",
        "lomiri-ui-toolkit.mo", "lomiri.mo", "mate-user-guide.mo", "media-session.mo", "mousetweaks.mo",
        "onioncircuits.mo", "org.kde.plasma.lookandfeelexplorer.mo", "org.laptop.Chat.mo",
        "org.laptop.Pippy.mo", "org.laptop.sugar.ReadActivity.mo", "oxygen_style_config.mo",
        "oxygen_style_demo.mo", "p11-kit.mo", "parlatype.mo", "peek.mo", "phonon_kde_plugin.mo", "phosh.mo",
        "planetblupi.mo", "plasmaengineexplorer.mo", "plasmashell.mo", "plasmashellprivateplugin.mo",
        "plasmoidviewer.mo", "powerdevil.mo", "powerdevilactivitiesconfig.mo", "powerdevilglobalconfig.mo",
        "powerdevilprofilesconfig.mo", "pulseaudio.mo", "python-caja.mo", "soliduiserver5.mo", "sushi.mo",
        "systemmonitor.mo", "tasksel.mo", "tracker3-miners.mo", "xdg-desktop-portal-gtk.mo",
        "xdg-user-dirs-gtk.mo", "zypp.mo"]),
    # Measured once, blind, at the end of the sixth round, beside the seventh: a fifth draw, its
    # list of time zones left out as the others are.
    "held-out-8": ([
        "ktimetracker", "lomiri-telephony-service", "lskat-data", "gnome-applets-data", "kdepim-runtime",
        "budgie-control-center-data", "efax-gtk", "gnome-shell-extension-weather", "libgdl-3-common",
        "sphinx-common", "kio-extras-data", "mate-control-center-common", "ayatana-indicator-printers",
        "pcmanfm", "rednotebook", "orage-data", "maliit-keyboard", "seahorse-daemon", "zim", "mate-menu",
        "entangle", "rabbitvcs-core", "l3afpad", "ayatana-indicator-bluetooth", "libgtksourceview-4-common",
        "sugar-terminal-activity", "mate-panel-common", "plymouth", "lxdm", "gdebi-core",
        "libgoffice-0.10-10-common", "fcitx5-chinese-addons-data", "compiz-plugins-extra", "lyx-common",
        "lxappearance-obconf", "fcitx5-zhuyin", "cervisia", "libsane-common", "libclutter-1.0-common",
        "emerald", "secrets", "sugar-log-activity", "kio-audiocd", "gnome-system-log", "tuxmath-data",
        "bijiben", "rhythmbox-plugin-alternative-toolbar", "keditbookmarks", "gpodder", "paprefs",
        "network-manager-sstp", "libkf5configwidgets-data", "wireplumber", "liferea-data", "milou",
        "gnome-screensaver", "gtkpod-data", "tilix-common", "libkf5wallet-data", "soundconverter"], [
        "NetworkManager-sstp.mo", "RabbitVCS.mo", "accountwizard_contacts.mo", "alternative-toolbar.mo",
        "audiocd_encoder_lame.mo", "audiocd_encoder_vorbis.mo", "ayatana-indicator-bluetooth.mo",
        "ayatana-indicator-printers.mo", "bijiben.mo", "budgie-control-center-2.0.mo", "cervisia.mo",
        "clutter-1.0.mo", "compiz-plugins-extra.mo",
        "cryptui.mo", "efax-gtk.mo", "emerald.mo", "entangle.mo", "fcitx5-chinese-addons.mo",
        "fcitx5-zhuyin.mo", "gdebi.mo", "gdl-3.mo", "gnome-applets.mo", "gnome-screensaver.mo",
        "gnome-shell-extension-openweather.mo", "gnome-system-log.mo", "goffice-0.10.55.mo", "gpodder.mo",
        "gtkpod.mo", "gtksourceview-4.mo", "kconfigwidgets5.mo", "keditbookmarks.mo",
        "kfileaudiopreview5.mo", "kio5_activities.mo", "kio5_archive.mo", "kio5_bookmarks.mo",
        "kio5_fish.mo", "kio5_info.mo", "kio5_man.mo", "kio5_nfs.mo", "kio5_recentdocuments.mo",
        "kio5_sftp.mo", "kio5_smb.mo", "kio5_thumbnail.mo", "kio_audiocd.mo", "ktimetracker.mo",
        "kwalletd5.mo", "l3afpad.mo", "liferea.mo", "lskat.mo", "lxappearance-obconf.mo", "lxdm.mo",
        "lyx.mo", "maliit-keyboard.mo", "mate-control-center.mo", "mate-menu.mo", "mate-panel.mo",
        "milou.mo", "orage.mo", "org.laptop.Log.mo", "org.laptop.Terminal.mo", "paprefs.mo", "pcmanfm.mo",
        "plymouth.mo", "rednotebook.mo", "sane-backends.mo", "secrets.mo", "soundconverter.mo", "sphinx.mo",
        "telephony-service.mo", "tilix.mo", "tuxmath.mo", "wireplumber.mo", "zim.mo"]),
    # Measured once, blind, at the end of the sixth round, after the eighth: a sixth draw, its
    # list of places (geonames) left out.
    "held-out-9": ([
        "libkf5declarative-data", "lomiri-system-settings", "kwin-data", "homebank-data", "easyssh", "geary",
        "udisks2", "mate-terminal-common", "akonadi-contacts-data", "kio-gdrive", "libkf5pty-data",
        "zenity-common", "lomiri-filemanager-app", "budgie-extras-common", "kio", "libpwquality-common",
        "lomiri-ui-toolkit-examples", "mypaint-data", "ayatana-indicator-display", "nfoview", "libeina1a",
        "fcitx5-mozc", "nautilus-share", "libkf5calendarsupport-data", "network-manager-vpnc",
        "libgtksourceview-3.0-common", "fcitx5-config-qt", "sysprof", "grilo-plugins-0.3",
        "ayatana-indicator-power", "console-data", "drkonqi", "libkf5sysguard-data", "lightdm-settings",
        "ayatana-webmail", "pychess", "metacity-common", "libexo-2-0", "phog", "compiz-plugins-experimental",
        "kde-cli-tools-data", "gnome-bluetooth-3-common", "mate-system-monitor-common", "gnote",
        "sugar-jukebox-activity", "libgranite-7-common", "caja-seahorse", "xfconf", "gnome-bluetooth-common",
        "libgeonames-common", "isomaster", "kio-ldap", "ayatana-indicator-keyboard",
        "gnome-activity-journal", "vino", "libgoa-1.0-common", "ayatana-indicator-sound", "libcogl-common",
        "libkf5libkdepim-data", "xdg-desktop-portal-gnome"], [
        "NetworkManager-vpnc.mo", "akonadicontact5.mo", "ayatana-indicator-display.mo",
        "ayatana-indicator-keyboard.mo", "ayatana-indicator-power.mo", "ayatana-indicator-sound.mo",
        "ayatanawebmail.mo", "budgie-extras.mo", "calendarsupport.mo", "cogl.mo",
        "com.github.muriloventuroso.easyssh.mo", "compiz-plugins-experimental.mo", "console-data.mo",
        "drkonqi5.mo", "efl.mo", "exo.mo", "fcitx5-configtool.mo", "fcitx5-mozc.mo", "geary.mo",
        "gnome-activity-journal.mo", "gnome-bluetooth-3.0.mo", "gnome-bluetooth2.mo",
        "gnome-online-accounts.mo", "gnote.mo", "granite-7.mo", "grilo-plugins.mo", "gtksourceview-3.0.mo",
        "homebank.mo", "isomaster.mo", "kbroadcastnotification.mo", "kdeclarative5.mo", "kdesu5.mo",
        "kio5.mo", "kio5_gdrive.mo", "kio_ldap.mo", "kioclient.mo", "kmimetypefinder5.mo", "kpty5.mo",
        "ksgrd.mo", "kstart5.mo", "ksysguardlsofwidgets.mo", "ktraderclient5.mo", "kwin.mo",
        "kwin_clients.mo", "kwin_effects.mo", "kwin_scripting.mo", "kwin_scripts.mo", "libkdepim.mo",
        "libpwquality.mo", "lightdm-settings.mo", "lomiri-filemanager-app.mo", "lomiri-system-settings.mo",
        "lomiri-ui-toolkit-gallery.mo", "mate-system-monitor.mo", "mate-terminal.mo", "metacity.mo",
        "mypaint.mo", "nautilus-share.mo", "nfoview.mo", "org.laptop.sugar.Jukebox.mo", "phog.mo",
        "processcore.mo", "processui.mo", "pychess.mo", "seahorse-caja.mo", "sysprof.mo", "udisks2.mo",
        "vino.mo", "xdg-desktop-portal-gnome.mo", "xfconf.mo", "zenity.mo"]),
    # Measured once, blind, at the start of the seventh round: a seventh draw, kgeography's lists of
    # places left out before it.
    "held-out-10": ([
        "quitcount", "audacity-data", "lifeograph", "mate-polkit-common", "rpm-i18n", "apostrophe",
        "kde-config-cron", "marco-common", "mate-screensaver-common", "libgnomecanvas2-common", "grisbi-common",
        "xournalpp", "network-manager-pptp", "tuxtype-data", "libkf5iconthemes-data", "debconf-i18n",
        "konversation-data", "libmatekbd-common", "bleachbit", "libxfce4ui-common", "gmpc-data",
        "libkf5textwidgets-data", "libnma-common", "sugar-calculate-activity", "libgnomekbd-common",
        "ktuberling-data", "malcontent", "guvcview", "libjson-glib-1.0-common", "sugar-memorize-activity",
        "gimagereader-common", "zathura", "klettres-data", "lomiri-mediaplayer-app-common", "libnewt0.52",
        "sugar-imageviewer-activity", "alacarte", "kinit", "pluma-plugins-common", "indicator-sensors",
        "publican", "libmatemixer-common", "pinot", "libkf5cddb5", "lxsession-data", "lomiri-docviewer-app",
        "obconf", "tortoisehg", "telegnome", "libgtksourceview-5-common", "tumbler-common",
        "libxfce4util-common", "krita-l10n", "devhelp-common", "slick-greeter", "fcitx5-libthai",
        "vala-panel-common", "fcitx5-rime", "arandr", "lxpanel-data"], [
        "NetworkManager-pptp.mo", "alacarte.mo", "apostrophe.mo", "arandr.mo", "audacity.mo", "bleachbit.mo",
        "debconf.mo", "devhelp.mo", "fcitx5-libthai.mo", "fcitx5-rime.mo", "gimagereader.mo", "gmpc.mo",
        "grisbi.mo", "gtksourceview-5.mo", "guvcview.mo", "gview_v4l2core.mo", "indicator-sensors.mo",
        "json-glib-1.0.mo", "kcron.mo", "kiconthemes5.mo", "kinit5.mo", "klettres.mo", "konversation.mo",
        "krita.mo", "ktextwidgets5.mo", "ktuberling.mo", "libgnomecanvas-2.0.mo", "libgnomekbd.mo",
        "libkcddb.mo", "libmatekbd.mo", "libmatemixer.mo", "libnma.mo", "libxfce4ui.mo", "libxfce4util.mo",
        "lomiri-docviewer-app.mo", "lxpanel.mo", "lxsession.mo", "malcontent.mo", "marco.mo", "mate-polkit.mo",
        "mate-screensaver.mo", "mediaplayer-app.mo", "net.sourceforge.Lifeograph.mo", "newt.mo", "obconf.mo",
        "org.laptop.Calculate.mo", "org.laptop.ImageViewerActivity.mo", "org.laptop.Memorize.mo", "pinot.mo",
        "pluma-plugins.mo", "publican.mo", "quitcount.mo", "rpm.mo", "slick-greeter.mo", "telegnome.mo",
        "tortoisehg.mo", "tumbler.mo", "tuxtype.mo", "vala-panel.mo", "xournalpp.mo", "zathura.mo"]),
    # Measured with the tenth: an eighth draw from what the tenth left, libmateweather's list of
    # places left out before it. Blender's catalogue, drawn with it, stores its Hebrew in visual
    # order: its text is no logical truth, and it was taken out after the first run.
    "held-out-11": ([
        "libkf5i18n-data", "xapps-common", "libsugarext-data", "snapper", "libkf5kdegames7", "xarchiver",
        "libmypaint-common", "lollypop", "gftp-common", "gammastep", "timeshift", "libkf5kdelibs4support-data",
        "mate-calc-common", "mate-applet-brisk-menu", "sugar-write-activity", "cinnamon-l10n", "tuxpaint-data",
        "kde-config-screenlocker", "epoptes", "cbatticon", "libplank-common", "navit-data",
        "mate-netbook-common", "ayatana-indicator-notifications", "lomiri-url-dispatcher", "libgladeui-common",
        "plasma-discover-common", "mate-settings-daemon-common", "sakura", "fcitx5-chewing",
        "mate-applets-common", "alarm-clock-applet", "libpipewire-0.3-common", "budgie-desktop-view",
        "blender-data", "atomix-data", "system-tools-backends", "gscan2pdf", "ario-common", "ukui-menus",
        "kdepim-addons", "libkf5compactdisc5", "gnome-calls", "liboxygenstyleconfig5-5", "gramps", "kblackbox",
        "libkf5parts-data", "akira", "calligrastage-data", "network-manager-l2tp", "warmux-data", "easytag",
        "gnome-panel-data", "hspell-gui", "libgtop2-common", "network-manager-ssh-gnome", "konsolekalendar",
        "duplicity", "mate-power-manager-common", "libfm-data"], [
        "NetworkManager-l2tp.mo", "NetworkManager-ssh.mo", "alarm-clock-applet.mo", "ario.mo", "atomix.mo",
        "ayatana-indicator-notifications.mo", "brisk-menu.mo", "budgie-desktop-view.mo",
        "call-ui.mo", "calligrastage.mo", "calls.mo", "cbatticon.mo", "cinnamon-control-center.mo",
        "cinnamon-screensaver.mo", "cinnamon-session.mo", "cinnamon-settings-daemon.mo", "cinnamon.mo",
        "com.github.akiraux.akira.mo", "duplicity.mo", "easytag.mo", "epoptes.mo", "fcitx5-chewing.mo",
        "gammastep.mo", "gftp.mo", "glade.mo", "gnome-panel.mo", "gramps.mo", "gscan2pdf.mo", "hspell-gui.mo",
        "kaddressbook_importexportplugins.mo", "kblackbox.mo", "kdelibs4support.mo", "ki18n5.mo",
        "konsolekalendar.mo", "korganizer_plugins.mo", "kparts5.mo", "kscreenlocker.mo",
        "kscreenlocker_greet.mo", "libdiscover.mo", "libfm.mo", "libgtop.mo", "libkcompactdisc.mo",
        "libkdegames5.mo", "libmypaint.mo", "liboxygenstyleconfig.mo", "lollypop.mo",
        "lomiri-url-dispatcher.mo", "mate-applets.mo", "mate-calc.mo", "mate-netbook.mo",
        "mate-power-manager.mo", "mate-settings-daemon.mo", "messageviewer_text_calendar_plugin.mo",
        "messageviewer_text_vcard_plugin.mo", "navit.mo", "nemo-extensions.mo", "nemo.mo",
        "org.laptop.AbiWordActivity.mo", "pipewire.mo", "plank.mo", "plasma-discover-notifier.mo",
        "plasma-discover.mo", "sakura.mo", "snapper.mo", "sugar-toolkit-gtk3.mo", "system-tools-backends.mo",
        "timeshift.mo", "tuxpaint.mo", "ukui-menus.mo", "warmux.mo", "xapp.mo", "xarchiver.mo"]),
    # Measured once, blind, at the end of the seventh round: every package with Hebrew catalogues
    # that no set had drawn, picard's list of countries left out before it.
    "held-out-12": ([
        "libkf5mailimporter5", "kdenetwork-filesharing", "onboard-common", "libshumate-common",
        "sugar-browse-activity", "ktexteditor-data", "gnome-shell-extensions", "libgpod-common", "aria2",
        "libgarcon-common", "vinagre", "terminology-data", "libkf5konq6", "mate-tweak", "hdate-applet",
        "libvte-common", "pastebinit", "picard", "libkf5jsembed-data", "qml-module-lomiri-settings-components",
        "go-for-it", "libkf5xmlrpcclient-data", "spek", "exfalso", "ayatana-settings", "kexi-data", "menulibre",
        "caja-extensions-common", "kde-spectacle", "ksshaskpass", "muffin-common", "gweled", "pdfarranger",
        "libwebkit2gtk-4.0-37", "libkf5akonadinotes5", "librda-common", "fcitx5-m17n", "mintstick",
        "libgtkspell3-3-0", "kaddressbook-data", "marble-data", "pppconfig", "hamster-time-tracker",
        "kf5-messagelib-data", "drawing", "dia-common", "libuser", "gtkhash", "libkeduvocdocument-data",
        "fprintd", "compiz-plugins-main", "kfourinline"], [
        "WebKitGTK-4.0.mo", "akonadinotes5.mo", "aria2.mo", "ayatana-settings.mo", "caja-extensions.mo",
        "com.github.jmoerman.go-for-it.mo", "compiz-plugins-main.mo", "dia.mo", "drawing.mo", "fcitx5-m17n.mo",
        "fprintd.mo", "garcon.mo", "gnome-shell-extensions.mo", "gtkhash.mo", "gtkspell3.mo", "gweled.mo",
        "hamster.mo", "hdate_applet.mo", "kaddressbook.mo", "kexi.mo", "kfileshare.mo", "kfourinline.mo",
        "kjsembed5.mo", "ksshaskpass.mo", "ktexteditor5.mo", "libgpod.mo", "libkeduvocdocument.mo",
        "libkonq.mo", "libkxmlrpcclient5.mo", "libmailimporter.mo", "libmessagelist.mo", "libmessageviewer.mo",
        "libmimetreeparser.mo", "librda.mo", "libuser.mo", "lomiri-settings-components.mo", "marble.mo",
        "mate-tweak.mo", "menulibre.mo", "mintstick.mo", "muffin.mo", "onboard.mo", "org.laptop.WebActivity.mo",
        "pastebinit.mo", "pdfarranger.mo", "picard-attributes.mo", "picard.mo", "pppconfig.mo", "quodlibet.mo",
        "shumate1.mo", "spectacle.mo", "spek.mo", "terminology.mo", "vinagre.mo", "vte-0.0.mo"]),
    # Measured once, blind, at the end of the seventh round: the Qt programs' catalogues (.qm
    # files, in QT_CATALOGUES), a population no other set has drawn from. Left out before it: the
    # lists of names (Stellarium's sky, MuseScore's instruments, Valentina's measurements) and the
    # copies of other catalogues (Qt's own shipped again by programs, psi-plus beside psi, older
    # MuseScore and Qt 6 beside newer and Qt 5, a second mixxx and meteo-qt).
    "held-out-qt": ([
        "compton-conf-l10n", "cutefish-core", "cutemaze", "deepin-boot-maker", "deepin-deb-installer",
        "deepin-image-viewer", "deepin-movie", "deepin-picker", "deepin-terminal", "feathernotes-l10n",
        "featherpad-l10n", "fet-data", "flameshot", "focuswriter", "gcompris-qt-data", "jami", "keepassxc",
        "libdde-network-utils1", "libdtkwidget5", "libfm-qt-l10n", "liblxqt-l10n", "libqtspell-qt5-data",
        "libveyon-core", "lximage-qt-l10n", "lxqt-about-l10n", "lxqt-admin-l10n", "lxqt-archiver-l10n",
        "lxqt-config-l10n", "lxqt-globalkeys-l10n", "lxqt-notificationd-l10n", "lxqt-openssh-askpass-l10n",
        "lxqt-panel-l10n", "lxqt-policykit-l10n", "lxqt-powermanagement-l10n", "lxqt-runner-l10n",
        "lxqt-session-l10n", "lxqt-sudo-l10n", "manuskript", "meteo-qt-l10n", "minitube", "mixxx-data",
        "musescore3-common", "nextcloud-desktop-l10n", "nm-tray-l10n", "obconf-qt-l10n",
        "openorienteering-mapper", "openshot-qt", "pavucontrol-qt-l10n", "pcmanfm-qt-l10n", "peg-e", "psi-l10n",
        "q4wine", "qabcs-data", "qastools-common", "qpdfview-translations", "qps", "qt5-style-kvantum-l10n",
        "qterminal-l10n", "qtermwidget5-data", "qttranslations5-l10n", "screengrab", "sddm",
        "simplescreenrecorder", "smplayer-l10n", "smtube", "stopmotion", "tanglet-data", "tetzle", "tiled",
        "valentina-l10n", "webcamoid-data", "xygrib"], sorted(QT_CATALOGUES)),
    # Measured once, blind, at the end of the seventh round: the Hebrew help pages of 20 packages
    # (Mallard and DocBook), running text rather than a program's messages, converted by --unpack.
    "held-out-help": ([
        "atril-common", "caja-actions-common", "deja-dup", "engrampa-common", "eom-common", "gnome-user-docs",
        "mate-applets-common", "mate-calc-common", "mate-control-center-common", "mate-panel-common",
        "mate-power-manager-common", "mate-sensors-applet-common", "mate-system-monitor-common",
        "mate-terminal-common", "mate-user-guide", "mate-user-share-common", "mate-utils-common", "parlatype",
        "pluma-common", "pluma-plugins-common"], [name + ".mo" for name in HELP_DOCUMENTS]),
    # Measured once, blind, at the start of the eighth round: LibreOffice's messages, a population
    # no other set has drawn from (its catalogues are not under usr/share/locale).
    "held-out-libreoffice": (["libreoffice-l10n-he"], ["*.mo"]),
    # Measured once, blind, at the start of the eighth round: the Hebrew language packs of Firefox
    # and Thunderbird (Fluent, properties and DTD files, made into catalogues by --unpack), a
    # population of its own; Thunderbird's copies of the files Firefox ships are left out.
    "held-out-mozilla": (["firefox-esr-l10n-he", "thunderbird-l10n-he"], ["*.mo"]),
    # Measured once, blind, at the start of the eighth round: Chromium's Hebrew messages (a .pak
    # file, its messages grouped into catalogues by the source files that its .info names).
    "held-out-chromium": (["chromium-l10n"], ["*.mo"]),
    # Measured once, blind, in the eighth round: catalogues that packages keep outside
    # usr/share/locale, which no other set has drawn from: web and Python programs...
    "held-out-apps": ([
        "deluge-common", "gajim", "gnome-shell-extension-arc-menu", "gourmand", "libreoffice-parlatype", "mcomix",
        "openpgp-applet", "php-horde", "php-horde-alarm", "php-horde-argv", "php-horde-browser", "php-horde-cli",
        "php-horde-compress", "php-horde-core", "php-horde-crypt", "php-horde-data", "php-horde-date",
        "php-horde-exception", "php-horde-form", "php-horde-icalendar", "php-horde-image", "php-horde-imp",
        "php-horde-imsp", "php-horde-itip", "php-horde-kolab-storage", "php-horde-logintasks", "php-horde-mime",
        "php-horde-mime-viewer", "php-horde-nls", "php-horde-perms", "php-horde-prefs", "php-horde-rpc",
        "php-horde-service-facebook", "php-horde-share", "php-horde-syncml", "php-horde-text-filter",
        "php-horde-token", "php-horde-vfs", "phpmyadmin", "pysiogame", "python3-django", "python3-django-allauth",
        "python3-django-contrib-comments", "python3-django-debug-toolbar", "python3-django-formtools",
        "python3-django-hyperkitty", "python3-django-mailman3", "python3-django-postorius",
        "python3-django-recurrence", "python3-django-registration", "python3-django-reversion",
        "python3-django-taggit", "python3-djangorestframework", "python3-searx", "python3-sphinxcontrib.applehelp",
        "python3-sphinxcontrib.devhelp", "python3-sphinxcontrib.htmlhelp", "python3-sphinxcontrib.qthelp",
        "python3-sphinxcontrib.serializinghtml", "python3-wtforms", "qbrz", "safeeyes", "scratch", "shutter",
        "subdownloader", "ufw", "wordpress-l10n", "zabbix-frontend-php"], ["*.mo"]),
    # Measured once, blind, in the eighth round: MediaWiki's messages (its JSON files, made into
    # catalogues), with the wiki's own markup in them.
    "held-out-mediawiki": (["mediawiki"], ["*.mo"]),
    # Measured once, blind, at the end of the eighth round: Redmine's and LemonLDAP::NG's messages
    # (YAML and JSON, made into catalogues).
    "held-out-web": (["redmine", "liblemonldap-ng-portal-perl"], ["*.mo"]),
    # Measured once, blind, in the ninth round: the messages of two web mail programs and of two
    # editors that web pages embed (PHP arrays, GNUstep's .strings and JavaScript objects, made into
    # catalogues), a population no other set has drawn from.
    "held-out-webmail": (["roundcube-core", "roundcube-plugins", "sogo-common", "ckeditor"], ["*.mo"]),
    # Measured once, blind, in the ninth round: the questions that packages and the installer ask
    # when they are set up (debconf's templates), running text with devices, paths and variables.
    "held-out-debconf": ([
        "keyboard-configuration", "console-setup", "grub-pc", "exim4-config", "tzdata", "debconf", "samba-common",
        "tasksel", "popularity-contest"], ["*.mo"]),
    # Measured once, blind, at the end of the ninth round: calibre's messages (a catalogue that it
    # keeps in a zip of its own).
    "held-out-calibre": (["calibre"], ["*.mo"]),
    # Measured once, blind, in the ninth round: the catalogues of tools and games that no set has
    # drawn from, FileZilla's and warzone2100's in usr/share/locale/he_IL, the rest kept with the
    # programs (electrum, widelands, supertux, supertuxkart, stellarium).
    "held-out-tools-games": ([
        "filezilla-common", "libfilezilla-common", "python3-electrum", "warzone2100-data", "widelands-data",
        "supertux-data", "supertuxkart-data", "stellarium-data"], ["*.mo"]),
    # ... and the story and the campaigns of a game, running text.
    "held-out-wesnoth": ([
        "wesnoth-1.16-data", "wesnoth-1.16-did", "wesnoth-1.16-dm", "wesnoth-1.16-dw", "wesnoth-1.16-ei",
        "wesnoth-1.16-httt", "wesnoth-1.16-l", "wesnoth-1.16-low", "wesnoth-1.16-nr", "wesnoth-1.16-sof",
        "wesnoth-1.16-sota", "wesnoth-1.16-sotbe", "wesnoth-1.16-thot", "wesnoth-1.16-trow", "wesnoth-1.16-tsg",
        "wesnoth-1.16-ttb", "wesnoth-1.16-utbs"], ["*.mo"]),
}
# Measured once, blind, at the end of the ninth round: the Hebrew of the desktop entries, the
# notifications' names and the AppStream data that the packages of the catalogue sets carry (each
# a catalogue of its package's), what their own catalogues also hold left out.
SETS["held-out-desktop"] = (sorted({package for name in ["tuning", "held-out", "held-out-qt"] +
                                    [f"held-out-{n}" for n in range(2, 13)] for package in SETS[name][0]}), ["*.mo"])
INSTALLED = "/usr/share/locale/he/LC_MESSAGES"
# The installer's packages (udebs, which apt does not fetch) whose templates have Hebrew, for the
# debconf set.
INSTALLER_UDEBS = [
    "base-installer", "bootstrap-base", "di-utils", "live-installer", "partman-auto", "partman-auto-crypto",
    "partman-auto-lvm", "partman-base", "partman-crypto", "partman-lvm", "partman-md", "pkgsel",
    "console-keymaps-at", "console-keymaps-usb"]
