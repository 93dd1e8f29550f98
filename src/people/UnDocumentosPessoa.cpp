#include "people/UnDocumentosPessoa.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValidaDocumento.h"

using platform::db::DataSet;
using platform::db::DataSetState;

namespace people {

namespace {

QString texto(const DataSet& ds, const char* campo) { return ds.fieldByName(QLatin1String(campo)).asString(); }


void poeEmEdicao(DataSet& ds)
{
    if (!editando(ds))
        ds.edit();
}

int idPessoa(const DataSet& ds)
{
    const auto& campo = ds.fieldByName(QStringLiteral("ID_PESSOA"));
    return campo.isNull() ? -1 : campo.asInteger();
}

// The number VerificaCNPJCPFPessoa last accepted, with the row's key.
struct DocumentoAceito {
    int pessoa = 0;
    QString numero;
};
// The register's unit of work: the number is checked against what the save
// has written too.
platform::db::Transaction& transacaoDocumento(DataSet& pessoas)
{
    return pessoas.transaction() ? *pessoas.transaction() : shared::mainConnection().IBT_Gen;
}

DocumentoAceito& documentoAceito()
{
    static DocumentoAceito aceito;
    return aceito;
}

}  // namespace

bool VerificaCNPJCPFPessoa(DataSet& pessoas, int tipo, const QString& valorAnterior)
{
    const QString numero = texto(pessoas, "NO_CNPJ_CPF");
    if (numero.isEmpty() || numero == valorAnterior)
        return true;
    const bool inserindo = pessoas.state() == DataSetState::Insert;
    const QString resultado = ValidaCNPJCPF(transacaoDocumento(pessoas), tipo, idPessoa(pessoas), numero,
                                            inserindo ? QString() : valorAnterior);
    if (resultado.isEmpty())
        return false;
    poeEmEdicao(pessoas);
    pessoas.setFieldValue(QStringLiteral("NO_CNPJ_CPF"), resultado);
    documentoAceito() = {idPessoa(pessoas), resultado};
    return true;
}

void VerificaCNPJCPFAoGravar(DataSet& pessoas, const QString& valorAnterior)
{
    const QString numero = texto(pessoas, "NO_CNPJ_CPF");
    const DocumentoAceito& aceito = documentoAceito();
    if (numero.isEmpty() || numero == valorAnterior || (aceito.pessoa == idPessoa(pessoas) && aceito.numero == numero))
        return;
    const int tipo = texto(pessoas, "TP_PESSOA").trimmed() == QLatin1String("F") ? 1 : 2;
    if (!VerificaCNPJCPFPessoa(pessoas, tipo, valorAnterior))
        throw platform::SilentAbort{};
}

bool VerificaCNPJCPFXmlNFe(DataSet& pessoas, const QString& digitado, const QString& valorAnterior)
{
    if (digitado.isEmpty() || digitado == valorAnterior)
        return true;
    const bool inserindo = pessoas.state() == DataSetState::Insert;
    const QString resultado =
        ValidaCNPJCPF(transacaoDocumento(pessoas), 2, idPessoa(pessoas), digitado, inserindo ? QString() : valorAnterior);
    poeEmEdicao(pessoas);
    pessoas.setFieldValue(QStringLiteral("NO_CNPJ_CPF_XML_NFE"), resultado.isEmpty() ? QVariant() : QVariant(resultado));
    return !resultado.isEmpty();
}

int ContaPessoasComNome(const QString& campo, const QString& nome, int idPessoa)
{
    // The column comes from a fixed pair; the typed name is a parameter.
    const QString coluna = campo.compare(QLatin1String("NM_PESQUISA"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("nm_pesquisa")
                               : QStringLiteral("nm_pessoa");
    auto& c = shared::mainConnection();
    return platform::db::scalarOr<int>(
        c.IBTransaction, QStringLiteral(" select count(*) as total from cad_pessoa where ") + coluna
                             + QStringLiteral(" = :nome and id_pessoa <> :id"),
        {{QStringLiteral("nome"), nome}, {QStringLiteral("id"), idPessoa}}, 0);
}

bool VerificaNomePessoa(DataSet& pessoas, const QString& campo)
{
    const bool razaoSocial = campo.compare(QLatin1String("NM_PESSOA"), Qt::CaseInsensitive) == 0;
    const QString coluna = razaoSocial ? QStringLiteral("NM_PESSOA") : QStringLiteral("NM_PESQUISA");
    QString nome = pessoas.fieldByName(coluna).asString();
    if (nome.contains(QLatin1Char('\''))) {
        nome.remove(QLatin1Char('\''));
        poeEmEdicao(pessoas);
        pessoas.setFieldValue(coluna, nome);
    }
    if (razaoSocial && texto(pessoas, "NM_PESQUISA").isEmpty() && !nome.isEmpty()) {
        poeEmEdicao(pessoas);
        pessoas.setFieldValue(QStringLiteral("NM_PESQUISA"), nome.left(40));
    }
    if (pessoas.state() != DataSetState::Insert || nome.isEmpty())
        return true;
    if (ContaPessoasComNome(coluna, nome, idPessoa(pessoas)) > 0) {
        platform::ui::showWarning(razaoSocial ? QStringLiteral("Razão Social já cadastrada !")
                                              : QStringLiteral("Nome Fantasia já cadastrado !"));
        return false;
    }
    return true;
}

bool VerificaPlacaPessoa(const QString& placa)
{
    if (placa.isEmpty() || !PlacaVeiculoInvalida(placa))
        return true;
    platform::ui::showWarning(QStringLiteral("Placa inválida"));
    return false;
}

bool VerificaInscricaoEstadualPessoa(const QString& inscricao, const QString& uf, const QString& tpPessoa,
                                     const QString& ctContribuinte)
{
    const QString ie = inscricao.trimmed();
    const QString estado = uf.trimmed().toUpper();
    // The documents refuse these words for a non-contributor: the register
    // says so where they are typed, not "OK".
    if (const QString recusa = RecusaInscricaoSemContribuinte(tpPessoa, inscricao, ctContribuinte); !recusa.isEmpty()) {
        platform::ui::showWarning(recusa
                                  + QStringLiteral("\rSe for contribuinte do ICMS, marque \"Contribuinte ICMS\" no quadro"
                                                   " \"(2B) Tributação\"."));
        return false;
    }
    // A micro-entrepreneur's "MEI" is no number; without a state there is
    // nothing to check the number against.
    if (ie.isEmpty() || ie.toUpper() == QLatin1String("MEI") || estado.isEmpty())
        return true;
    if (ValidaInscricaoEstadual(ie, estado)) {
        platform::ui::showWarning(QStringLiteral("Inscrição Estadual Inválida para este estado"));
        return false;
    }
    platform::ui::showInfo(QStringLiteral("Inscrição Estadual OK"));
    return true;
}

bool ValidaDocumentoDigitado(int tipo, const QString& numero, bool mostrarSucesso)
{
    const QString texto = numero.trimmed();
    if (texto.isEmpty())
        return true;
    const bool cpf = tipo == 1;
    const bool certo = cpf ? texto.size() == 11 && ValidaCPF(texto) : texto.size() == 14 && ValidaCNPJAlfanumerico(texto);
    if (!certo) {
        platform::ui::showError(cpf ? QStringLiteral("Número do CPF incorreto !") : QStringLiteral("Número do CNPJ incorreto !"));
        return false;
    }
    if (mostrarSucesso)
        platform::ui::showInfo(cpf ? QStringLiteral("CPF correto") : QStringLiteral("CNPJ OK!"));
    return true;
}

std::optional<QString> VerificaDocumentoContato(const QString& digitado)
{
    if (digitado.isEmpty())
        return QString();
    const QString numero = digitado.trimmed();
    if (numero.size() != 11 && numero.size() != 14) {
        platform::ui::messageBox(QStringLiteral("Número do CPF ou CNPJ incorreto."), platform::ui::Icon::Warning,
                                 platform::ui::Ok, QStringLiteral("Aviso do sistema"));
        return std::nullopt;
    }
    if (numero.size() == 11) {
        if (!ValidaCPF(numero)) {
            platform::ui::showWarning(QStringLiteral("Número do CPF incorreto !"));
            return std::nullopt;
        }
        return QString::fromLatin1(kMascaraCPF);
    }
    if (!ValidaCNPJAlfanumerico(numero)) {
        platform::ui::showWarning(QStringLiteral("Número do CNPJ incorreto !"));
        return std::nullopt;
    }
    return QString::fromLatin1(kMascaraCNPJ);
}

QString MascaraDocumento(const QString& texto)
{
    const qsizetype n = texto.trimmed().size();
    return n == 11 ? QString::fromLatin1(kMascaraCPF) : n == 14 ? QString::fromLatin1(kMascaraCNPJ) : QString();
}

}  // namespace people
