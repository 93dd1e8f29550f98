#include "commercial/UnCancelamentoOperacao.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "commercial/UnAcessoDados.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresOperacao.h"

#include <memory>

using platform::ui::refuse;

namespace commercial {

namespace {

using platform::ui::Icon;

ServicosCancelamento& servicos()
{
    static ServicosCancelamento s;
    return s;
}

constexpr int kModeloNFe = 55;
constexpr int kModeloNFSe = 99;

// The header as stored, with the access key of its latest NF-e request.
struct DocumentoCancelamento {
    int id = 0;
    int idEmpresa = 0;
    int idModeloDocFiscal = 0;
    QDate dtEmissao;
    bool duplicado = false;
    bool verificaIntegridade = false;
    int idOrigem = 0;
    QString chaveAcesso;
};

DocumentoCancelamento leDocumento(int id)
{
    const platform::db::Rows q =
        firstRow(transacaoTelas(),
                 QStringLiteral("select mc.id_empresa, mc.id_modelo_doc_fiscal, mc.dt_emissao, mc.dh_duplicado,"
                                " mc.st_verificar_integridade_doc, mc.id_nf_comercio_origem,"
                                " (select first 1 nfe.cd_chave_acesso_nfe from mov_nfe nfe"
                                "   where nfe.id_nf_comercio = mc.id_nf_comercio order by nfe.id_nfe desc) as chave"
                                " from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                 {{"id", id}});
    if (q.eof())
        throw std::runtime_error("commercial operation not found");
    DocumentoCancelamento d;
    d.id = id;
    d.idEmpresa = q["id_empresa"].asInteger();
    d.idModeloDocFiscal = q["id_modelo_doc_fiscal"].asInteger();
    if (!q["dt_emissao"].isNull())
        d.dtEmissao = q["dt_emissao"].asDate();
    d.duplicado = !q["dh_duplicado"].isNull();
    d.verificaIntegridade = q["st_verificar_integridade_doc"].asString() == QLatin1String("S");
    d.idOrigem = q["id_nf_comercio_origem"].asInteger();
    d.chaveAcesso = q["chave"].asString();
    return d;
}

// A linked document that asks for integrity checking: the copy made from
// this one (`copia`) or this one's origin.
void verificaIntegridade(const DocumentoCancelamento& d, bool copia)
{
    const platform::db::Rows q =
        copia ? firstRow(transacaoTelas(),
                         QStringLiteral("select first 1 dt_emissao, ds_serie_nf, nr_nota_fiscal from mov_nf_comercio"
                                        " where id_nf_comercio_origem = :id and st_verificar_integridade_doc = 'S'"
                                        " order by id_nf_comercio"),
                         {{"id", d.id}})
              : firstRow(transacaoTelas(),
                         QStringLiteral(
                             "select dt_emissao, ds_serie_nf, nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = :id"),
                         {{"id", d.idOrigem}});
    if (q.eof())
        return;
    const platform::db::Field data = q["dt_emissao"];
    const QString emissao = data.isNull() ? QString() : data.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    refuse(QStringLiteral("Cancelamento Não Permitido. Existe verificação de integridade com o documento ")
               + QStringLiteral("Emissão : ") + emissao + QStringLiteral(" Série : ") + q["ds_serie_nf"].asString()
               + QStringLiteral(" Nº: ") + q["nr_nota_fiscal"].asString(),
           Icon::Warning);
}

}  // namespace

void setServicosCancelamento(ServicosCancelamento s) { servicos() = std::move(s); }

ResultadoAcao CancelaDocumento(int idNfComercio, TelaCancelamento& tela, QDate hoje)
{
    auto doc = std::make_shared<DocumentoCancelamento>();
    auto nfe = [doc] { return doc->idModeloDocFiscal == kModeloNFe; };
    auto cancelou = std::make_shared<bool>(false);

    AcaoEmPassos acao(QStringLiteral("Cancelar Documento"));
    acao.passo(QStringLiteral("CD.01"), [&, doc] { *doc = leDocumento(idNfComercio); })
        .passo(QStringLiteral("CD.02"),
               [nfe, doc] {
                   if (nfe() && doc->chaveAcesso.trimmed().isEmpty())
                       refuse(QStringLiteral("Não permite cancelar uma NF-e sem a chave de acesso"), Icon::Error);
               })
        .passo(QStringLiteral("CD.03"),
               [doc, hoje] {
                   if (doc->dtEmissao.isValid() && doc->dtEmissao > hoje)
                       refuse(QStringLiteral("Não permite cancelar um documento com data de emissão futura."),
                              Icon::Error);
               })
        .passo(QStringLiteral("CD.04"),
               [doc] {
                   if (RetornaIdArmazenagem(doc->id) != 0)
                       refuse(QStringLiteral("Cancelamento não permitido porque existe um Doc Armazenagem vinculado a "
                                             "esta operação. Se necessário, utilize o botão Excluir Doc Armazenagem "
                                             "da aba 9 Controle."),
                              Icon::Error, QStringLiteral("Aviso do sistema"));
               })
        .passo(QStringLiteral("CD.05"),
               [doc] {
                   if (!FValidaTempoCancelamentoNf(doc->id))
                       ParaAcao();
               })
        .passo(QStringLiteral("CD.06"),
               [nfe, doc] {
                   const auto& valida = servicos().ValidarParametrosNFe;
                   if (nfe() && valida && !valida(doc->idEmpresa, 1))
                       ParaAcao();
               })
        .passo(QStringLiteral("CD.07"),
               [&tela] {
                   if (!tela.PcMsgCiente(QStringLiteral("cancelamentodoc")))
                       throw platform::SilentAbort();
               })
        .passo(QStringLiteral("CD.08"),
               [doc] {
                   if (doc->duplicado)
                       verificaIntegridade(*doc, true);
                   if (doc->verificaIntegridade)
                       verificaIntegridade(*doc, false);
               })
        .passo(QStringLiteral("CD.09"), [&tela, nfe, doc, cancelou] { *cancelou = tela.abreCancelamento(doc->id, nfe()); })
        .passo(QStringLiteral("CD.10"), [&tela, nfe, doc, cancelou] {
            if (!*cancelou)
                return;
            if (nfe())
                tela.abreDetalhes(doc->id, true);
            else if (doc->idModeloDocFiscal == kModeloNFSe)
                tela.abreDetalhes(doc->id, false);
        });
    return acao.executa();
}

}  // namespace commercial
