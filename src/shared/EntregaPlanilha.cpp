#include "shared/EntregaPlanilha.h"

#include "shared/UnFuncaoQuorvel.h"

#include <QDir>
#include <QFileInfo>

namespace shared {

namespace {

// The words name the place when they hold the file's name and its folder,
// together or apart ("O arquivo "x.xlsx" foi gravado na pasta /p/").
bool nomeiaLugar(const QString& aviso, const QString& caminho)
{
    const QFileInfo arquivo(caminho);
    return aviso.contains(arquivo.fileName()) && aviso.contains(QDir::toNativeSeparators(arquivo.absolutePath()));
}

}  // namespace

QString textoPlanilhaGerada(const QString& caminho, const QString& aviso)
{
    if (!aviso.isEmpty() && nomeiaLugar(aviso, caminho))
        return aviso;
    const QString lugar = QStringLiteral("Arquivo gerado em ") + QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath());
    return aviso.isEmpty() ? lugar : aviso + QStringLiteral("\n\n") + lugar;
}

void entregaPlanilha(const QString& caminho, const QString& aviso, platform::ui::Icon icone, const QString& titulo)
{
    platform::ui::messageBox(textoPlanilhaGerada(caminho, aviso), icone, platform::ui::Ok, titulo);
    openWorkbook(caminho);
}

}  // namespace shared
