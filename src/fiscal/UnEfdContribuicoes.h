#pragma once

#include "fiscal/UnSpedFiscal.h"
#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// The EFD-Contribuições file (PIS/Pasep, COFINS and the contribution on
// gross revenue) of one own company and one period. It shares the line, the
// counters and the Windows-1252 CR LF output of the EFD ICMS/IPI file
// (fiscal::sped::ArquivoSped); its text fields follow rules of their own.
namespace fiscal::efdcontrib {

// One field. "C": the text trimmed of blanks and control characters around,
// cut to `tamanho` characters, then inside it CR LF and a lone CR become
// ";", a lone LF is dropped and "|" becomes a blank. "N" and "D" as in the
// EFD ICMS/IPI file (decimal comma, no thousands separator, "ddmmyyyy").
QString FormataCampoEfdContrib(const QVariant& valor, QChar tipo, int tamanho = 0, int decimais = 0);

namespace campo {
inline QString c(const QVariant& v, int tamanho) { return FormataCampoEfdContrib(v, QLatin1Char('C'), tamanho); }
inline QString n(const QVariant& v, int decimais) { return FormataCampoEfdContrib(v, QLatin1Char('N'), 0, decimais); }
inline QString d(const QVariant& v) { return FormataCampoEfdContrib(v, QLatin1Char('D')); }
}  // namespace campo

// A refusal before any file is written, naming the register and the row:
// "Arquivo EFD-Contribuições não gerado. Registro 0150, participante X1: ...".
[[noreturn]] inline void RecusaEfdContrib(const QString& registro, const QString& linha, const QString& motivo)
{
    throw fiscal::sped::RecusaLivroFiscal(
        QStringLiteral("Arquivo EFD-Contribuições não gerado. Registro %1, %2: %3").arg(registro, linha, motivo).toStdString());
}

// The amounts and codes of the tabs "2. PIS" and "3. COFINS" (block M).
struct ParametrosBlocoM {
    platform::Decimal vlRetNcM200, vlOutDedNcM200, vlRetCumM200, vlOutDedCumM200;
    platform::Decimal vlRetNcM600, vlOutDedNcM600, vlRetCumM600, vlOutDedCumM600;
    int numeroCampoM205 = 8;
    QString codRecM205 = QStringLiteral("810902");
    int contribSocialPIS = 0;
    int numeroCampoM605 = 8;
    QString codRecM605 = QStringLiteral("810902");
    int contribSocialCOFINS = 0;
};

// The company's block M settings (cad_pessoa_efd) over the form's defaults;
// empty columns keep the default.
ParametrosBlocoM CarregaParametrosBlocoM(platform::db::Transaction& tr, int idEmpresa);

// The choices of the form and what a run reads once.
struct GeracaoEfdContrib {
    platform::db::Transaction* tr = nullptr;
    int idEmpresa = 0;
    QDate dtInicial;
    QDate dtFinal;
    int tipoEnvio = 0;               // 0 original, 1 rectifying
    QString numeroReciboAnterior;    // only for a rectifying file
    int tipoOperacao = 5;            // 0 to 4 the special situation, 5 none
    ParametrosBlocoM blocoM;
    QString arquivoContabil;         // the accountant's file, empty for none
    QString pasta;                   // empty: the folder of the settings (PastaEfdContrib)

    // Read by the run.
    QString sCodigoEmpresa;
    QString sCnpjEmpresa;            // digits only
    QString sVersaoLayout;
    int documentosAtualizados = 0;   // documents stamped with their account
    fiscal::sped::ArquivoSped arquivo;
};

// The run's company (:empresa) and period (:ini, :fim) as parameters.
platform::db::Params ParametrosPeriodoEfdContrib(const GeracaoEfdContrib& g);

using BlocoEfdContrib = std::function<void(GeracaoEfdContrib&)>;

// The blocks in file order: 0, A, C, D, F, M, P, 1, 9. Block P is written
// only when block 0 wrote a 0145 line.
const QStringList& ordemBlocosEfdContrib();
void registraBlocoEfdContrib(const QString& bloco, BlocoEfdContrib escritor);
void removeBlocoEfdContrib(const QString& bloco);
bool blocoEfdContribRegistrado(const QString& bloco);
QStringList blocosEfdContribFaltantes();

// "EFD-CONTRIB-<code>-mm-yyyy.txt", the code cleaned of path separators.
QString NomeArquivoEfdContrib(const QString& codigoEmpresa, const QDate& dtInicial);
// The setting "EfdContribuicoes/Pasta" of the program's ini file
// (`arquivoIni` in its place when given; relative to the program's folder),
// or the program's folder when empty.
QString PastaEfdContrib(const QString& arquivoIni = {});

// The lines of the accountant's file (Windows-1252) that contain
// "|<registro>|": the first one only, or the consecutive run starting at the
// first one. The file's 0000 line must carry the run's period and the
// company's CNPJ; a differing one is refused naming the line.
QStringList LinhasArquivoContabil(const GeracaoEfdContrib& g, const QString& registro, bool sequencia);
// Appends lines copied unchanged, counting each in its register and block.
void CopiaLinhas(GeracaoEfdContrib& g, const QString& registro, const QStringList& linhas);

// Writes the file: runs the checks (ValidaDados, a refusal aborts silently),
// refuses, naming them, while blocks have no writer; reads the company's
// code and CNPJ, stamps the period's documents with their account
// (committed), reads the layout version, runs the blocks in order
// and replaces the file only when all succeeded (a failure leaves no file
// under the final name). Returns the file's full path.
QString GeraArquivoEfdContrib(GeracaoEfdContrib& g);

// The layout version (COD_VER) of the period starting `inicio`, three
// digits: 006 for the periods from 2020 (the Guia's layout 006). A
// tab_parametro.no_versao_sped_contrib above it serves a later layout; a
// period before 2020 takes the setting, and without one the run is refused.
QString VersaoLayoutEfdContribPeriodo(const QDate& inicio, int versaoConfigurada);
QString RetornaVersaoLayoutEfdContrib(platform::db::Transaction& tr, const QDate& inicio);

}  // namespace fiscal::efdcontrib
