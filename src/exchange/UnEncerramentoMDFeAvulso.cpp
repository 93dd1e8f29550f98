#include "exchange/UnEncerramentoMDFeAvulso.h"

#include "exchange/UnMDFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace platform::db;

namespace exchange {

namespace {

[[noreturn]] void recusaEncerramento(const QString& texto)
{
    platform::ui::refuse(texto, platform::ui::Icon::Error, QStringLiteral("Aviso do Sistema"));
}

QString chaveRegistroMDFe(const QString& chave) { return QStringLiteral("MDFe") + chave.trimmed(); }

}  // namespace

bool ChaveEncerramentoMDFeValida(const QString& chave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    const QString k = chave.trimmed();
    return digitos.match(k).hasMatch() && ChaveAcessoValida(k) && k.mid(20, 2) == QLatin1String("58");
}

int EmpresaChaveMDFe(Transaction& tr, const QString& chave)
{
    const QString cnpj = chave.trimmed().mid(6, 14).trimmed();
    return scalarOr<int>(tr,
                         QStringLiteral("select first 1 id_pessoa from cad_pessoa where no_cnpj_cpf = :cnpj and ct_empresa = 'S' "
                                        "order by id_pessoa"),
                         {{"cnpj", cnpj}}, 0);
}

EmpresaEncerramentoMDFe EmpresaEncerramento(Transaction& tr, const QString& chave)
{
    EmpresaEncerramentoMDFe e;
    e.id = EmpresaChaveMDFe(tr, chave);
    const Rows l = firstRow(tr, QStringLiteral("select no_cnpj_cpf, nm_pessoa from cad_pessoa where id_pessoa = :id"), {{"id", e.id}});
    if (!l.eof()) {
        e.cnpj = l[0].asString().trimmed();
        e.nome = l[1].asString().trimmed();
    }
    return e;
}

QString ValidarDadosEncerramento(Transaction& tr, const QString& chave, const QString& protocolo, int idCidade)
{
    if (chave.trimmed().isEmpty())
        recusaEncerramento(QStringLiteral("Informe a Chave de Acesso"));
    if (protocolo.trimmed().isEmpty())
        recusaEncerramento(QStringLiteral("Informe a Protocolo de Autorização"));
    if (idCidade <= 0)
        recusaEncerramento(QStringLiteral("Informe o Município de Encerramento"));
    // Only a well-formed key names a CNPJ and a folder.
    if (!ChaveEncerramentoMDFeValida(chave))
        recusaEncerramento(QStringLiteral("A chave de acesso do MDF-e deve ter 44 dígitos, o modelo 58 e o dígito verificador correto."));
    const QString cnpj = chave.trimmed().mid(6, 14).trimmed();
    if (EmpresaChaveMDFe(tr, chave) == 0)
        recusaEncerramento(QStringLiteral("O CNPJ ") + cnpj + QStringLiteral(" não está cadastrado como Nossa Zodurad"));
    const QString raiz = RetornaPastaRaizMDFe(tr);
    const QString pasta = raiz.isEmpty() ? QString() : RetornaPastaMDFe(1, raiz, cnpj);
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        recusaEncerramento(QStringLiteral("Não foi encontrada a pasta ") + pasta
                           + QStringLiteral(" para gravar o XML desta solicitação"));
    return pasta;
}

RespostaEncerramentoMDFe LerRespostaEncerramento(Transaction& tr, const QString& chave)
{
    RespostaEncerramentoMDFe r;
    const Rows l = firstRow(tr,
                            QStringLiteral("select first 1 mdfe.id_mdf, mdfe.cd_st_enc_mdfe, mdfe.no_protocolo_enc_mdfe, "
                                           "mdfe.dh_processa_enc_mdfe from mov_mdfe mdfe where mdfe.cd_chave_acesso_mdfe = :chave "
                                           "order by mdfe.id_mdfe desc"),
                            {{"chave", chaveRegistroMDFe(chave)}});
    if (l.eof())
        return r;
    r.encontrado = true;
    r.idMdf = l[0].asInteger();
    r.resposta = l[1].isNull() ? QString() : l[1].asString().trimmed();
    r.protocolo = l[2].asString().trimmed();
    if (!l[3].isNull())
        r.processado = l[3].asDateTime();
    return r;
}

bool MarcarMDFeEncerrado(Transaction& tr, const QString& chave)
{
    const RespostaEncerramentoMDFe r = LerRespostaEncerramento(tr, chave);
    if (!r.encontrado)
        return false;
    exec(tr, QStringLiteral("update mov_mdf mdf set mdf.id_st_mdf = 5 where mdf.id_mdf = :id"), {{"id", r.idMdf}});
    return true;
}

}  // namespace exchange
