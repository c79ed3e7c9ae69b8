#include "captions.hpp"

namespace zorvane {

// Columns: English, Francais, Espanol, Italiano, Deutsch, Portuguese.
const std::array<CaptionRow, kCaptionRows> kCaptionTable{{
    {"MnuSettings", {"Settings", "Réglages", "Menu", "Impostazioni", "Einstellungen", "Menu"}},
    {"MnuPresets",
     {"Presets", "Prépositions", "Presets", "Pre-impostazioni", "Voreinstellungen", "Presets"}},
    {"MnuHelp", {"Help", "Aide", "Ayuda", "Aiuto", "Hilfe", "Ajuda"}},
    {"MnuPrintScreen",
     {"PrintScreen", "Impression d'écran", "Imprimir Pantalla", "Stampa Schermo", "Druckbildschirm",
      "Impressao de Monitor"}},
    {"MnuMetric", {"Metric", "Métrique", "Metrica", "Metrico", "Metrisch", "Metrica"}},
    {"MnuImperial", {"Imperial", "Impérial", "Imperial", "Imperiale", "Imperial", "Imperial"}},
    {"MnuMonitoring",
     {"Monitoring", "Surveillance", "Monitorizar", "Monitoraggio", "Überwachung", "Monitorizaçao"}},
    {"MnuDetection",
     {"Detection", "Détection", "Deteccion", "Rivelamento", "Detektion", "Detecçao"}},
    {"MnuRecognition",
     {"Recognition", "Reconnaissance", "Reconocimiento", "Riconoscimento", "Wiedererkennung",
      "Reconhecimento"}},
    {"MnuIdentification",
     {"Identification", "Identification", "Identificacion", "Identificazione", "Identifizierung ",
      "Identificaçao"}},
    {"MnuContents", {"Contents", "Contenus", "Contenido", "Contenuto", "Inhalt", "Contexto"}},
    {"MnuIndex", {"Index", "Index", "Indice", "Indice", "Index", "Anexo"}},
    {"MnuAbout", {"About", "A propos", "Acerca de", "Informazioni", "über", "Sobre o que"}},
    {"FraObject",
     {"Target Object", "Objet cible", "Objeto Designado", "Obiettivo Oggetto", "Zielobjekt",
      "Objecto designado"}},
    {"OptMan", {"Man", "Homme", "Hombre", "Uomo", "Mann", "Homem"}},
    {"OptCar", {"Car", "Voiture", "Coche", "Automobile", "Auto", "Carro"}},
    {"OptBuild", {"Building", "Immeuble", "Edificio", "Edificio", "Gebäude", "Edificio"}},
    {"LblLenFocal", {"", "", "Distancia", "Lunghezza", "", ""}},
    {"FraLens",
     {"Lens Focal Length", "Distance focale", "Focal de Optica", "Focale Obiettivo",
      "Objektiv-Brennweite", "Distancia Focal"}},
    {"LblDistance",
     {"Object Distance", "Distance à l'objet", "Distancia al Objeto", "Distanza Oggetto",
      "Objekt-Entfernung", "Distancia do Objecto"}},
    {"LblHeight", {"Height", "Hauteur", "Altura", "Altezza", "Höhe", "Altura"}},
    {"LblWidth", {"Width", "Largeur", "Anchura", "Larghezza", "Breite", "Largura"}},
    {"LblZoom", {"Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom"}},
    {"FraAOV",
     {"Angle of View", "Angle de vue", "Angulo de Vision", "Angolo di visuale", "Blickwinkel",
      "Angulo de Visao"}},
    {"CmdReset", {"Reset", "Remise à zero", "Reset", "Reset", "Grundeinstellung", "Reset"}},
}};

// The monitor and the picture have no caption; the nudge buttons show only a sign; the
// focal length sits under a frame caption that is not its own; the distance bar and the
// two pictures of the distance row say nothing.
const std::array<CaptionRow, kSpokenNameRows> kSpokenNames{{
    {"TxtFl",
     {"Lens focal length", "Distance focale", "Distancia focal", "Lunghezza focale", "Brennweite",
      "Distancia focal"}},
    {"HsbDistance", {"Distance", "Distance", "Distancia", "Distanza", "Entfernung", "Distancia"}},
    {"CmdUp",
     {"Move the picture down", "Descendre l'image", "Bajar la imagen", "Sposta l'immagine in basso",
      "Bild nach unten", "Descer a imagem"}},
    {"CmdDown",
     {"Move the picture up", "Monter l'image", "Subir la imagen", "Sposta l'immagine in alto",
      "Bild nach oben", "Subir a imagem"}},
    {"FraMon", {"Monitor", "Moniteur", "Monitor", "Monitor", "Monitor", "Monitor"}},
    {"ImgObject",
     {"Target on the monitor", "Cible sur le moniteur", "Objetivo en el monitor",
      "Oggetto sul monitor", "Ziel auf dem Monitor", "Alvo no monitor"}},
    {"ImgTarget", {"Target", "Cible", "Objetivo", "Bersaglio", "Ziel", "Alvo"}},
    {"ImgCam", {"Camera", "Caméra", "Cámara", "Telecamera", "Kamera", "Câmara"}},
}};

namespace {

constexpr std::array<std::array<std::string_view, kLanguageCount>, 3> kMessages{{
    {"The stored unit setting \"%1\" could not be read. Imperial units are used.",
     "Le réglage d'unités enregistré « %1 » est illisible. Les unités impériales sont "
     "utilisées.",
     "No se pudo leer el ajuste de unidades guardado \"%1\". Se usan unidades imperiales.",
     "Impossibile leggere l'impostazione delle unità salvata \"%1\". Si usano le unità "
     "imperiali.",
     "Die gespeicherte Einheiten-Einstellung \"%1\" ist nicht lesbar. Es werden imperiale "
     "Einheiten verwendet.",
     "Não foi possível ler a definição de unidades guardada \"%1\". São usadas unidades "
     "imperiais."},
    {"The saved settings could not be read, so imperial units and English are used:\n\n%1",
     "Les réglages enregistrés sont illisibles ; les unités impériales et l'anglais sont "
     "utilisés :\n\n%1",
     "No se pudieron leer los ajustes guardados; se usan unidades imperiales e inglés:\n\n%1",
     "Impossibile leggere le impostazioni salvate; si usano unità imperiali e inglese:\n\n%1",
     "Die gespeicherten Einstellungen sind nicht lesbar; es werden imperiale Einheiten und "
     "Englisch verwendet:\n\n%1",
     "Não foi possível ler as definições guardadas; são usadas unidades imperiais e "
     "inglês:\n\n%1"},
    {"Your choice is in force, but it could not be saved for the next start:\n\n%1",
     "Votre choix est appliqué, mais il n'a pas pu être enregistré pour le prochain "
     "démarrage :\n\n%1",
     "Su elección está en vigor, pero no se pudo guardar para el próximo inicio:\n\n%1",
     "La scelta è attiva, ma non è stato possibile salvarla per il prossimo avvio:\n\n%1",
     "Ihre Wahl gilt, konnte aber nicht für den nächsten Start gespeichert werden:\n\n%1",
     "A sua escolha está em vigor, mas não foi possível guardá-la para o próximo "
     "arranque:\n\n%1"},
}};

} // namespace

std::optional<Language> languageOf(std::string_view key) {
    for (std::size_t column = 0; column < kLanguageCount; ++column)
        if (key == kLanguageKeys[column])
            return Language(column);
    return std::nullopt;
}

std::string_view messageText(Message message, std::string_view languageKey) {
    return kMessages[std::size_t(message)][languageOf(languageKey).value_or(English)];
}

} // namespace zorvane
