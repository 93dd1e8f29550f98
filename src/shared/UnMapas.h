#pragma once

#include <QByteArray>
#include <QString>

namespace platform::db {
class Database;
}

// Maps and geocoding. The geocoding endpoint's base address (setting
// "Mapas/Geocodificacao", https), its key ("Mapas/Chave") and the maps
// site's base address ("Mapas/Site", https) are settings; empty: nothing
// is asked or opened.

// "lat;lng" of the address, empty when not found or on any failure.
QString RetornaCoordenadasEndereco(int idEndereco, platform::db::Database& conexao);
// The same from a geocoding answer (for the address text already encoded).
QString CoordenadasDaResposta(const QByteArray& resposta);
// The address text for the geocoding request, parts joined with "+".
QString RetornaEnderecoMapa(int idEndereco, platform::db::Database& conexao);
// Percent-encoding of the text's UTF-8 bytes; A-Z, a-z, 0-9, "-", ".", "_"
// and "~" stay.
QString CodificaURL(const QString& texto);
QString RemoveEspacosJSON(const QString& texto);
// The map pages, opened with the desktop's browser; they return the
// address opened (empty when the site is not configured).
QString AbreMapaCoordenadas(int idEndereco, platform::db::Database& conexao);
QString AbreMapaEndereco(int idEndereco, platform::db::Database& conexao);
