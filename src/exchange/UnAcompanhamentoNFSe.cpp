#include "exchange/UnAcompanhamentoNFSe.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnDocumentosTransporteOperacao.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnDpsNacional.h"
#include "exchange/UnNFSeCastro.h"
#include "finance/UnParcelasPlano.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnValoresEmissao.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <utility>
#include <vector>

namespace exchange {

using commercial::transacaoTelas;
using platform::db::Rows;

namespace {

const QString kTituloDetalhesNFSe = QStringLiteral("Aviso do Sistema");

QString campoNFSe(const Rows& r, const char* campo) { return r.eof() || r[campo].isNull() ? QString() : r[campo].asString().trimmed(); }
QDateTime momentoNFSe(const Rows& r, const char* campo) { return r.eof() || r[campo].isNull() ? QDateTime() : r[campo].asDateTime(); }

bool loteNFSeAguardando(const QString& situacao) { return situacao == QLatin1String("E92") || situacao == QLatin1String("E4"); }

}  // namespace

bool RegistroNFSe::autorizada() const { return !verificacao.isEmpty() && verificacao != QLatin1String("000"); }

RegistroNFSe LeRegistroNFSe(int idNfComercio)
{
    const Rows r = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 nfs.id_nfse, nfs.cd_chave_envio_dps, nfs.no_lote_nfse, "
                                           "nfs.dh_envio_lote, nfs.no_protocolo_lote, nfs.dh_recebto_lote, nfs.cd_st_lote, "
                                           "amb.ds_opcao_tabela as ds_ambiente, nfs.ds_mensagem_lote, nfs.ds_correcao_lote, "
                                           "nfs.cd_chave_acesso_nfse, nfs.cd_st_nfse, nfs.cd_verificacao_nfse, "
                                           "nfs.dh_autorizacao_nfse, nfs.ds_link_nfse, nfs.dh_autorizacao_cancel_nfse "
                                           "from mov_nfse nfs left join tab_opcao_tabela amb on (amb.id_opcao_tabela = "
                                           "nfs.id_ambiente_nfse) where nfs.id_nf_comercio = :id order by nfs.id_nfse desc"),
                            {{"id", idNfComercio}});
    RegistroNFSe g;
    if (r.eof())
        return g;
    g.idNfse = r["id_nfse"].asInteger();
    g.chaveEnvio = campoNFSe(r, "cd_chave_envio_dps");
    g.lote = campoNFSe(r, "no_lote_nfse");
    g.envio = momentoNFSe(r, "dh_envio_lote");
    g.protocolo = campoNFSe(r, "no_protocolo_lote");
    g.recebimento = momentoNFSe(r, "dh_recebto_lote");
    g.situacaoLote = campoNFSe(r, "cd_st_lote");
    g.ambiente = campoNFSe(r, "ds_ambiente");
    g.mensagem = campoNFSe(r, "ds_mensagem_lote");
    g.correcao = campoNFSe(r, "ds_correcao_lote");
    g.chaveAcesso = campoNFSe(r, "cd_chave_acesso_nfse");
    g.situacaoNFSe = campoNFSe(r, "cd_st_nfse");
    g.verificacao = campoNFSe(r, "cd_verificacao_nfse");
    g.autorizacao = momentoNFSe(r, "dh_autorizacao_nfse");
    g.link = campoNFSe(r, "ds_link_nfse");
    g.cancelamento = momentoNFSe(r, "dh_autorizacao_cancel_nfse");
    return g;
}

bool AplicarNumeroNFSe(int idNfComercio)
{
    platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    const Rows r = firstRow(unidade,
                            QStringLiteral("select first 1 mn.id_nfse, mc.nr_nota_fiscal as no_rps, mn.nr_nota_fiscal as "
                                           "no_nfs, tno.ds_serie_nf, mc.ds_serie_nf as serie_operacao, mc.dt_emissao, "
                                           "mn.cd_verificacao_nfse, mc.id_empresa, mc.tx_msg_fisco, tp.id_ambiente_nfe "
                                           "from mov_nf_comercio mc inner join tab_nat_operacao tno on "
                                           "(tno.id_nat_operacao = mc.id_nat_operacao) inner join mov_nfse mn on "
                                           "(mn.id_nf_comercio = mc.id_nf_comercio) left join tab_parametro tp on "
                                           "(tp.id_parametro = 1) where mc.id_nf_comercio = :id order by mn.id_nfse desc"),
                            {{"id", idNfComercio}});
    if (r.eof())
        return false;
    const QString verificacao = campoNFSe(r, "cd_verificacao_nfse");
    const int nfs = r["no_nfs"].isNull() ? 0 : r["no_nfs"].asInteger();
    // Only an authorised NFS-e with a number renumbers the operation.
    if (verificacao.isEmpty() || verificacao == QLatin1String("000") || nfs <= 0)
        return false;
    const int rps = r["no_rps"].isNull() ? 0 : r["no_rps"].asInteger();
    const QString serie = campoNFSe(r, "ds_serie_nf");
    if (rps == nfs) {
        if (serie == campoNFSe(r, "serie_operacao"))
            return false;
        exec(unidade, QStringLiteral("update mov_nf_comercio set ds_serie_nf = :serie where id_nf_comercio = :id"),
             {{"serie", serie}, {"id", idNfComercio}});
        unidade.commit();
        return true;
    }
    const QString serieRps = campoNFSe(r, "serie_operacao");
    const QDate emissaoRps = r["dt_emissao"].isNull() ? QDate() : r["dt_emissao"].asDate();
    exec(unidade,
         QStringLiteral("update mov_nfse set no_rps = :rps, ds_serie_rps = :serie, dt_emissao_rps = :emissao where id_nfse = :id"),
         {{"rps", rps}, {"serie", serieRps.left(3)}, {"emissao", emissaoRps.isValid() ? QVariant(emissaoRps) : QVariant()},
          {"id", r["id_nfse"].asInteger()}});
    QVariant mensagem = r["tx_msg_fisco"].value();
    if (::RetornaMunicipioFatura(r["id_empresa"].asInteger()) == 4119905) {
        QString texto = QStringLiteral("Esta NFS-e foi emitida com fundamento na Lei Nº 7500/04.\rEsta NFS-e substitui o RPS Nº ")
                        + QString::number(rps) + QStringLiteral(" Série ") + serieRps + QStringLiteral(", emitido em ")
                        + emissaoRps.toString(QStringLiteral("dd/MM/yyyy"));
        if (!r["id_ambiente_nfe"].isNull() && r["id_ambiente_nfe"].asInteger() == -263)
            texto += QStringLiteral("\rEsta nota foi emitida em ambiente de Homologação, portanto não possui valor fiscal.");
        mensagem = texto + campoNFSe(r, "tx_msg_fisco");
    }
    exec(unidade,
         QStringLiteral("update mov_nf_comercio set nr_nota_fiscal = :numero, ds_serie_nf = :serie, tx_msg_fisco = :msg "
                        "where id_nf_comercio = :id"),
         {{"numero", nfs}, {"serie", serie}, {"msg", mensagem}, {"id", idNfComercio}});
    // The receivables keep their part after the number ("1234/2" becomes
    // "5678/2"); one without a part takes the number alone.
    std::vector<std::pair<int, QString>> parcelas;
    for (Rows l = open(unidade, QStringLiteral("select id_financeiro, no_documento from mov_financeiro where id_nf_comercio = :id"),
                       {{"id", idNfComercio}});
         !l.eof(); l.next())
        parcelas.emplace_back(l[0].asInteger(), l[1].isNull() ? QString() : l[1].asString());
    for (const auto& [financeiro, documento] : parcelas) {
        const QString parte = finance::FcNUmeroParcelaDoc(documento);
        exec(unidade, QStringLiteral("update mov_financeiro set no_documento = :documento where id_financeiro = :id"),
             {{"documento", parte.isEmpty() ? QString::number(nfs) : QString::number(nfs) + QLatin1Char('/') + parte},
              {"id", financeiro}});
    }
    unidade.commit();
    VerificarSaltoNumeracaoNFSe(idNfComercio);
    return true;
}

AcompanhamentoNFSe::AcompanhamentoNFSe(int idNfComercio, EstadoAcompanhamentoNFe& estado, OperacaoAcompanhada& operacao,
                                       ServicosNFSe servicos)
    : id_(idNfComercio), estado_(estado), operacao_(operacao), s_(std::move(servicos))
{
    if (!s_.consultaLote)
        s_.consultaLote = GerarConsultaLoteNFSe;
    if (!s_.consultaRps)
        s_.consultaRps = GerarConsultaNFSePorRPS;
    if (!s_.imprimeNacional)
        s_.imprimeNacional = ImprimirNFSeRetornoLote;
    if (!s_.criaTarefaCancelamento)
        s_.criaTarefaCancelamento = [](int id) { CriarTarefaCancelamentoNFSe(shared::logUser(), id); };
}

void AcompanhamentoNFSe::inicia()
{
    const int empresa = scalarOr<int>(transacaoTelas(),
                                      QStringLiteral("select id_empresa from mov_nf_comercio where id_nf_comercio = :id"),
                                      {{"id", id_}}, 0);
    nacional_ = empresa != 0 && fiscal::EmissorNacionalNFSe(empresa);
    municipio_ = empresa != 0 ? ::RetornaMunicipioFatura(empresa) : 0;
    contagem_ = 10;
    reg_ = LeRegistroNFSe(id_);
}

bool AcompanhamentoNFSe::tickAtualizacao()
{
    reg_ = LeRegistroNFSe(id_);
    aguardando_ = !reg_.autorizada() && loteNFSeAguardando(reg_.situacaoLote);
    if (reg_.autorizada() && !automatico_) {
        automatico_ = true;
        if (imprimir())
            return true;
    }
    if (reg_.cancelamento.isValid() && estado_.acao == QLatin1String("cancelar")) {
        if (nacional_ || municipio_ == 3520509 || municipio_ == 4100400)
            return true;
        if (municipio_ == 4104907) {
            if (s_.criaTarefaCancelamento)
                s_.criaTarefaCancelamento(id_);
            return true;
        }
    }
    return false;
}

void AcompanhamentoNFSe::tickContagem(const QDateTime& agora)
{
    if (!aguardando_)
        return;
    contagem_ = contagem_ > 0 ? contagem_ - 1 : 10;
    if (contagem_ != 0)
        return;
    // The authority is asked once a minute at most while the lot waits.
    if (ultimaSolicitacao_.isValid() && ultimaSolicitacao_.secsTo(agora) < 60)
        return;
    if (reg_.verificacao.isEmpty() && !reg_.recebimento.isValid() && loteNFSeAguardando(reg_.situacaoLote))
        s_.consultaLote(reg_.chaveAcesso);
    else if (reg_.recebimento.isValid())
        s_.consultaRps(reg_.chaveEnvio);
    else
        return;
    ultimaSolicitacao_ = agora;
    ++solicitacoes_;
}

QString AcompanhamentoNFSe::textoContagem() const
{
    return QStringLiteral("00:") + QStringLiteral("%1").arg(contagem_, 2, 10, QLatin1Char('0'));
}

bool AcompanhamentoNFSe::abreLinkImpressao()
{
    if (!commercial::EnderecoWebSeguro(reg_.link)) {
        platform::ui::showWarning(QStringLiteral("O endereço da NFS-e não é um endereço da internet (http ou https): ") + reg_.link);
        return false;
    }
    return s_.abreLink && s_.abreLink(reg_.link);
}

bool AcompanhamentoNFSe::imprimir()
{
    sincroniza();
    const QString& acao = estado_.acao;
    const bool imprimir = acao == QLatin1String("imprimir");
    const bool detalhe = acao == QLatin1String("detalhe");
    const bool cancelar = acao == QLatin1String("cancelar");
    // After a cancellation request the dialog stays until the cancellation
    // is authorised.
    const bool cancelado = cancelar && reg_.cancelamento.isValid();
    if (nacional_) {
        if (!detalhe && !cancelar)
            s_.imprimeNacional(id_);
        return imprimir || cancelado;
    }
    switch (municipio_) {
    case 4100400:
        if (reg_.link.isEmpty())
            return false;
        if (!detalhe && !cancelar)
            abreLinkImpressao();
        return imprimir || cancelado;
    case 3520509:
    case 4104907:
        if (reg_.link.isEmpty())
            return false;
        if (!detalhe && !cancelar)
            abreLinkImpressao();
        return imprimir;
    case 4106902:
        if (detalhe)
            return false;
        return s_.abreLayout && s_.abreLayout(QStringLiteral("TfrmRelImpressaoNFSeEGoverne"), id_) && imprimir;
    case 4119905:
        if (!detalhe && s_.abreLayout)
            s_.abreLayout(QStringLiteral("TfrmRelImpressaoNFSeFintel"), id_);
        return false;
    default:
        return false;
    }
}

void AcompanhamentoNFSe::sincroniza()
{
    reg_ = LeRegistroNFSe(id_);
    bool aplica = false;
    if (nacional_)
        aplica = municipio_ == 4100400 ? !reg_.situacaoNFSe.isEmpty() : reg_.autorizada();
    else if (municipio_ == 3520509 || municipio_ == 4100400 || municipio_ == 4104907)
        aplica = reg_.autorizada() && !reg_.link.isEmpty();
    else if (municipio_ == 4106902 || municipio_ == 4119905)
        aplica = reg_.autorizada();
    auto situacao = [this] {
        return scalarOr<int>(transacaoTelas(), QStringLiteral("select id_st_nf from mov_nf_comercio where id_nf_comercio = :id"),
                             {{"id", id_}}, 0);
    };
    if (aplica) {
        if (AplicarNumeroNFSe(id_) && s_.recarregaOperacao)
            s_.recarregaOperacao();
        if (situacao() == 2)
            operacao_.statusNF(3);
    }
    if (reg_.cancelamento.isValid() && situacao() == 3) {
        operacao_.statusNF(4);
        // The authority confirmed it: the operation is cancelled whatever
        // the form was doing.
        estado_.cancelarDocumento = true;
        operacao_.cancelarDocumento(QStringLiteral(" DOCUMENTO CANCELADO EM "), false);
        estado_.cancelarDocumento = false;
    }
}

bool AcompanhamentoNFSe::excluir()
{
    if (s_.podeExcluir && !s_.podeExcluir())
        platform::ui::refuse(QStringLiteral("Usuário sem permissão para excluir o lote enviado."), platform::ui::Icon::Warning,
                             kTituloDetalhesNFSe);
    reg_ = LeRegistroNFSe(id_);
    if (reg_.autorizada() || reg_.autorizacao.isValid() || !reg_.link.isEmpty() || reg_.cancelamento.isValid())
        platform::ui::refuse(QStringLiteral("Não é permitido exluir este registro pois ele já foi autorizado ou cancelado pela "
                                            "prefeitura."),
                             platform::ui::Icon::Error, kTituloDetalhesNFSe);
    // A lot received (with its protocol) but neither authorised nor
    // cancelled goes too: a municipality that answers later may reject it,
    // and the re-issue then takes a new row and a new lot.
    if (reg_.idNfse == 0)
        platform::ui::refuse(QStringLiteral("Ainda não foi gerado um registro para ser excluído."), platform::ui::Icon::Error,
                             kTituloDetalhesNFSe);
    if (platform::ui::messageBox(QStringLiteral("Tem certeza que deseja excluir este registro?"), platform::ui::Icon::Question,
                                 platform::ui::Yes | platform::ui::No, kTituloDetalhesNFSe)
        != platform::ui::Yes)
        return false;
    platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    exec(unidade, QStringLiteral("delete from mov_nfse where id_nfse = :id"), {{"id", reg_.idNfse}});
    unidade.commit();
    reg_ = LeRegistroNFSe(id_);
    return true;
}

void AcompanhamentoNFSe::fecha()
{
    sincroniza();
    if (reg_.mensagem.toLower().contains(QStringLiteral("homologação")))
        platform::ui::messageBox(reg_.mensagem, platform::ui::Icon::Warning, platform::ui::Ok, kTituloDetalhesNFSe);
}

}  // namespace exchange
