/*
 * Supports registering a company from little more than its CNPJ. ValidaCadastroRapido checks the
 * input and returns the accepted number, CamposPessoaRapida turns it into the first column values
 * of the new person, and CapturaDadosEmpresa then looks up the company's data for the person's id.
 */
#include "people/UnCadastroRapidoPessoa.h"

#include "people/UnConsultaCNPJ.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnValidaDocumento.h"

#include <QDate>
#include <QDateTime>
#include <stdexcept>

namespace people {

namespace {

// Shows the message itself and then leaves by SilentAbort, so the checks that use it can go on
// without an else.
[[noreturn]] void recusaComErro(const QString& texto)
{
    platform::ui::messageBox(texto, platform::ui::Icon::Error);
    throw platform::SilentAbort{};
}

}  // namespace

// The edit is upper case: a typed lower-case letter is its capital.
QString LimpaCNPJRapido(const QString& texto) { return SomenteLetrasNumeros(texto.toUpper()); }

QString ValidaCadastroRapido(const QString& texto, const CategoriasRapidas& categorias)
{
    if (texto.isEmpty())
        recusaComErro(QStringLiteral("Informe o CNPJ"));
    if (!categorias.alguma())
        recusaComErro(QStringLiteral("Marque pelo menos uma das Categorias da Pessoa"));
    // Punctuation is dropped before the length is measured: "12.345.678/0001-95" has 18 characters
    // and becomes the 14 of "12345678000195". Letters are kept and count towards the 14.
    const QString cnpj = LimpaCNPJRapido(texto).trimmed();
    if (cnpj.size() != 14)
        recusaComErro(QStringLiteral("O campo CNPJ deve ter 14 dígitos"));
    const QString aceito = ValidaCNPJCPF(2, 0, cnpj, QString());
    // An empty answer means the number was not accepted; the call is aborted here without a
    // message of its own.
    if (aceito.isEmpty())
        throw platform::SilentAbort{};
    return aceito;
}

QList<QPair<QString, QVariant>> CamposPessoaRapida(const QString& cnpj, const CategoriasRapidas& c, const QString& areaTransferencia)
{
    // The name is provisional: the clipboard text if there is one, otherwise the CNPJ itself, cut
    // to 50 characters.
    QList<QPair<QString, QVariant>> campos{
        {QStringLiteral("TP_PESSOA"), QStringLiteral("J")},
        {QStringLiteral("NO_CNPJ_CPF"), cnpj},
        {QStringLiteral("NM_PESSOA"), (areaTransferencia.isEmpty() ? cnpj : areaTransferencia).left(50)},
    };
    // Only ticked categories enter the list, so the columns of the others are not set here. Two
    // pairs are not obvious from the names: motorista goes to CT_OUTROS and vendedor to
    // CT_REPRESENT.
    const std::pair<bool, const char*> marcas[] = {
        {c.cliente, "CT_CLIENTE"},         {c.fabricante, "CT_FABRICA"},   {c.motorista, "CT_OUTROS"},
        {c.funcionario, "CT_FUNCIONARIO"}, {c.fornecedor, "CT_FORNECEDOR"}, {c.nossaEmpresa, "CT_EMPRESA"},
        {c.transportador, "CT_TRANSPORT"}, {c.vendedor, "CT_REPRESENT"},
    };
    for (const auto& [marcada, coluna] : marcas)
        if (marcada)
            campos.append({QString::fromLatin1(coluna), QStringLiteral("S")});
    campos.append({QStringLiteral("ST_VENDEDOR_TRALVENA"), QStringLiteral("N")});
    campos.append({QStringLiteral("ST_EMITENTE_CTE"), QStringLiteral("N")});
    // Never refreshed: the lookup runs on the first day too.
    campos.append({QStringLiteral("DH_ULTIMA_ATUALIZACAO_RFB"), QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    return campos;
}

// Returns true only for the two "updated" statuses. A runtime_error from the lookup is treated
// like any other failed status and ends in the same message, while other kinds of exception pass
// through to the caller.
bool CapturaDadosEmpresa(int idPessoa, int idUsuario)
{
    int status = -1;
    try {
        status = ConsultarCNPJReceita(idPessoa, idUsuario, shared::mainConnection().IBDezeridi);
    } catch (const std::runtime_error&) {
        status = -1;
    }
    if (status == CNPJ_ATUALIZADO || status == CNPJ_ATUALIZADO_COM_LOG)
        return true;
    platform::ui::messageBox(QStringLiteral("Não foi possível capturar os dados com este CNPJ."),
                             platform::ui::Icon::Error);
    return false;
}

}  // namespace people
