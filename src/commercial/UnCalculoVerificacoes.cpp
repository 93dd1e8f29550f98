// "Calcular Documento", steps C.01 to C.24: the document and its type as
// they stand, the unit of work opened, then the checks of the header, the
// parties, the permissions and the registers, each refusing on its own.

#include "commercial/UnArmazenagemDocumento.h"
#include "shared/UnDatas.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "commercial/UnComissaoDocumento.h"
#include "commercial/UnCopiaDocumento.h"
#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnParticipantesOperacao.h"
#include "commercial/UnTarefasOperacao.h"
#include "commercial/UnValidacoesOperacao.h"
#include "finance/UnCreditoPessoa.h"
#include "finance/UnParcelasPlano.h"
#include "fiscal/UnDadosDocumentoFiscal.h"
#include "fiscal/UnDescontosCabecalho.h"
#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnImpostosDigitados.h"
#include "fiscal/UnPartilhaICMS.h"
#include "fiscal/UnProdutosCalculo.h"
#include "fiscal/UnTributosAproximados.h"
#include "fiscal/UnValidacoesCST.h"
#include "fiscal/UnValidacoesDestinatario.h"
#include "fiscal/UnValidacoesDocumento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"
#include "shared/UnValidaDocumento.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"
#include "stock/UnFuncoesEstoque.h"

#include <memory>

namespace commercial::calculo {

// C.01: the header and the operation type as they stand.
void LeDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    ctx.sRetorno.clear();
    ctx.situacaoFinal = 0;
    e.recarrega();
    e.nat = leNatureza(e.cab.idNatOperacao);
}

// C.03: a document imported from XML.
void VerificaXmlImportado(EstadoDocumento& e)
{
    e.ctx.xmlImportado = VerificaLogEvento19(e.id);
}

// C.04: the unit of work opens; an open document takes the type's fiscal
// model and series (unless the type lets the series be typed and it was).
void AbreUnidadeEAtualizaSerie(EstadoDocumento& e)
{
    const int id = e.id;
    e.unidade = std::make_unique<platform::db::UnitOfWork>(e.c.IBTransaction, std::initializer_list<platform::db::DataSet*>{});
    if (e.cab.idStNf != 1)
        return;
    // A type that lets the user edit the series and number keeps the series
    // typed on the document: the field he typed it in was open to him.
    const bool serieDigitada = e.nat.stEditarSerieNumero == S && !e.cab.dsSerieNf.trimmed().isEmpty();
    const bool trocaSerie = e.nat.stNotaEmpresa == S && !e.nat.dsSerieNf.trimmed().isEmpty()
                            && e.nat.dsSerieNf.trimmed() != e.cab.dsSerieNf.trimmed() && !serieDigitada;
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio set id_modelo_doc_fiscal = :modelo%1 where id_nf_comercio = :id")
             .arg(trocaSerie ? QStringLiteral(", ds_serie_nf = :serie, nr_nota_fiscal = null") : QString()),
         trocaSerie ? platform::db::Params{{QStringLiteral("modelo"), e.nat.idModeloDocFiscal},
                                           {QStringLiteral("serie"), e.nat.dsSerieNf.trimmed()},
                                           {QStringLiteral("id"), id}}
                    : platform::db::Params{{QStringLiteral("modelo"), e.nat.idModeloDocFiscal}, {QStringLiteral("id"), id}});
    e.recarrega();
}

// C.05: the CST or CSOSN the company's regime requires.
void ExigeCSTouCSOSNDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    fiscal::CamposValidacaoCST campos;
    fiscal::ExigeCSTouCSOSN(e.id, campos, e.c.IBDezeridi);
    ctx.sST_SAIDA_DEVOLUCAO = campos.sST_SAIDA_DEVOLUCAO;
    ctx.sST_OPERACAO_SIMPLES_NACIONAL = campos.sST_OPERACAO_SIMPLES_NACIONAL;
}

// C.06: the vehicle plate's state.
void ExigeUFPlacaDocumento(EstadoDocumento& e)
{
    const int id = e.id;
    if (fiscal::ExigeUFPlaca(trCalculo(), id) || fiscal::ValidaUFPlaca(trCalculo(), id))
        ParaAcao();
}

// C.07: a Simples Nacional company does not levy IPI.
void VerificaSimplesIPI(EstadoDocumento& e)
{
    if (!fiscal::VerificaEmpresaSimplesIPI(trCalculo(), e.id))
        para(QStringLiteral("Zodurad no Simples Nacional não pode recolher IPI.\rAltere as configurações da Nossa"
                            " Zodurad, na aba de Outras Informações / Nossa Zodurad."),
             ui::Icon::Error);
}

// C.08: an imported NF-e is not calculated by the system.
void VerificaCalculoXmlImportado(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    ctx.sCalcularImpostos = e.nat.stCalcularImpostos;
    if (ctx.xmlImportado && ctx.sCalcularImpostos == S)
        para(QStringLiteral("Esta NF-e foi importada via XML e não deve ser calculada pelo sistema.\rDesmarque a"
                            " opção de Calcular Automaticamente desta Natureza de Operação (\"Calcular automaticamente"
                            " todos os impostos\", aba \"2. Regras\" / \"2A. Tributação\")"),
             ui::Icon::Error);
}

// C.09: freight is shown only for CIF or FOB.
void ValidaTipoFrete(EstadoDocumento& e)
{
    if (e.cab.vlFrete > Decimal() && e.cab.idTpFrete != 1 && e.cab.idTpFrete != 2)
        para(QStringLiteral("O Valor do Frete só pode ser destacado quando o Tipo de Frete for CIF ou FOB"),
             ui::Icon::Error);
}

// C.10: the first due date against the payment plan.
void VerificaPrimeiroVencimento(EstadoDocumento& e)
{
    const Cabecalho& cab = e.cab;
    if (cab.idPlanoPagto < 1)
        return;
    if (finance::RetornaCalculoPrimeiroVencimento(cab.idPlanoPagto) != 1 && cab.dtVencto1.isValid())
        refuse(QStringLiteral(" Não permite informar o Vencto da 1ª parcela quando a opção de calcular o 1º vencto"
                              " não for Dias Corridos"),
               ui::Icon::Error);
    if (!cab.dtVencto1.isValid())
        return;
    // VerificaPrazoPrimeiraParcela
    Rows q = open(trCalculo(),
                  QStringLiteral("select coalesce(qt_prazo2, 0), coalesce(qt_parcelas, 0) from tab_plano_pagto"
                                 " where id_plano_pagto = :id"),
                  {{QStringLiteral("id"), cab.idPlanoPagto}});
    if (q.eof())
        return;
    const int prazo2 = q[0].asInteger();
    if (q[1].asInteger() > 1 && cab.dtEmissao.isValid() && cab.dtEmissao.daysTo(cab.dtVencto1) > prazo2)
        refuse(QStringLiteral("A primeira parcela não pode tem um prazo para pagamento maior que o da segunda"
                              " parcela que é de ")
                   + QString::number(prazo2) + QStringLiteral(" dias."),
               ui::Icon::Warning);
}

// C.12: the recipient belongs to the user's portfolio.
void VerificaCarteiraCliente(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if (RetornaRestricaoClienteUsuario(ctx.idUsuario) == S
        && RetornaVendedorPessoa(e.cab.idDestinatario) != RetornaPessoaUsuario(ctx.idUsuario))
        refuse(QStringLiteral("Este cliente não pertence à sua carteira de atendimento. Operação não permitida."),
               ui::Icon::Error);
}

// C.13 (AtualizaEnderecosDocumento): the document's billing and delivery
// addresses, through the addresses' own step.
void PreencheEnderecos(EstadoDocumento& e)
{
    if (const auto& f = passosCalculo().PreencheEnderecosDocumento;
        fiscal::ganchoPronto(f, "PreencheEnderecosDocumento")) {
        f(e.id);
        e.recarrega();
    }
}

// C.14: our company, the recipient's and the carrier's documents.
void ValidaPessoasDocumento(EstadoDocumento& e)
{
    if (e.nat.idModeloDocFiscal == 0)
        return;
    fiscal::ValidaNossaEmpresa(trCalculo(), e.cab.idDestinatario, e.cab.idEmpresa);
    // ValidaCNPJCPFParticipante: the recipient (kind 1), then the carrier (kind 2).
    ValidaCNPJCPFPessoa(trCalculo(), e.cab.idDestinatario, 1);
    ValidaCNPJCPFPessoa(trCalculo(), e.cab.idTransportadora, 2);
}

// C.15: the recipient's credit restrictions.
void VerificaCreditoDestinatario(EstadoDocumento& e)
{
    if (VerificaRestricaoCreditoPessoa(e.cab.idDestinatario, 3)) {
        e.ctx.sRetorno = QStringLiteral("Erro");
        throw platform::SilentAbort();
    }
    VerificaRestricaoCreditoPessoa(e.cab.idDestinatario, 2);
}

// C.16: the alerts of the parties.
void VerificaOcorrenciasPessoas(EstadoDocumento& e)
{
    // Recipient, our company, carrier and seller, each by the name its list shows.
    for (int pessoa : {e.cab.idDestinatario, e.cab.idEmpresa, e.cab.idTransportadora, e.cab.idVendedor})
        if (pessoa > 0)
            VerificaOcorrenciaPessoa(
                trCalculo(), pessoa,
                platform::db::scalarOr<QString>(trCalculo(),
                                                QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                                                {{QStringLiteral("id"), pessoa}}, QString()),
                e.decisoes());
}

// C.17: the document's dates.
void ValidaDatasDocumento(EstadoDocumento& e)
{
    fiscal::ValidaDatas(trCalculo(), e.id, shared::hoje(), e.ctx.xmlImportado, e.decisoes(), e.ctx.sRetorno);
}

// C.18: the collection account belongs to the issuing company.
void ValidaTitularConta(EstadoDocumento& e)
{
    if (LeParametro(QStringLiteral("ST_TITULAR_DIFERENTE_NF")) == S && e.cab.idConta != 0
        && RetornaTitularConta(e.cab.idConta) != e.cab.idEmpresa)
        refuse(QStringLiteral("A Conta p/ Cobrança deve ser da mesma Zodurad emitente deste documento"),
               ui::Icon::Error);
}

// C.19, in order: ValidaCFOPLocalizacao, ValidaContribuinteDestinatario (the
// recipient's registration), AtualizaCadastroReceita, ValidaNaturezaDocumento,
// the recipient's pending orders, ValidaDadosDestinatario,
// ValidaTipoMovFinanceiroDocumento, SelecionaCanalDivulgacao when the document
// has no advertising channel, the plate, ValidaEnderecos.
void ValidaCadastrosDocumento(EstadoDocumento& e)
{
    const int id = e.id;
    fiscal::ValidaCFOPLocalizacao(id, e.c.IBDezeridi);
    fiscal::VerificaInscricaoDestinatario(trCalculo(), e.cab.idDestinatario, e.nat.idModeloDocFiscal);
    fiscal::AtualizaCadastroReceita(trCalculo(), id, e.ctx.idUsuario);
    fiscal::ValidaNaturezaDocumento(trCalculo(), id, e.decisoes());
    AvisaPedidosPendentesPessoa(id);
    fiscal::ValidaDadosDestinatario(trCalculo(), id, shared::hoje(), e.decisoes());
    ValidaTipoMovFinanceiroDocumento(id);
    // SolicitaCanalDivulgacao: a document without a channel asks for one;
    // no channel chosen stops the calculation.
    if (e.cab.idCanalDivulgacao == 0) {
        if (!SelecionaCanalDivulgacao(trCalculo(), id))
            throw platform::SilentAbort();
        e.recarrega();
    }
    if (!e.cab.dsPlaca.trimmed().isEmpty() && PlacaVeiculoInvalida(e.cab.dsPlaca.trimmed()))
        refuse(QStringLiteral("Placa inválida"), ui::Icon::Warning);
    fiscal::ValidaEnderecos(trCalculo(), id, QStringLiteral("Este documento não pode ser CALCULADO."), e.decisoes(),
                            e.ctx.sRetorno);
}

// C.20: the company's billing address.
void ExigeEnderecoEmpresa(EstadoDocumento& e)
{
    if (contaCalculo(QStringLiteral("select count(*) from cad_end_pessoa where id_pessoa = :id"), e.cab.idEmpresa) == 0) {
        e.ctx.sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("Informe o endereço de faturamento do(a) ")
                   + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")),
               ui::Icon::Warning);
    }
}

// C.21: ValidaDadosFiscaisDocumento (the fiscal data), ValidaDescontoTotal
// and, on a purchase, AvisaEntradasPendentesFornecedor (the supplier's
// pending entries).
void ValidaDadosFiscais(EstadoDocumento& e)
{
    const int id = e.id;
    fiscal::ValidaDadosDocumentoFiscal(trCalculo(), id, e.ctx.xmlImportado, shared::hoje(), e.decisoes());
    fiscal::ValidaDescontoTotal(trCalculo(), id);
    if (e.cab.idTpMovEstoque == 1 && finance::ContaEntradasPendentesFornecedor(trCalculo(), e.cab.idDestinatario) > 0)
        AbreTelaOperacao(QStringLiteral("TfrmEntradaPendenteFornecedor"),
                         {{QStringLiteral("it_iDestinatarioRemetente"), e.cab.idDestinatario}});
}

// C.22: the operation type's flags the later steps read (C.11, the first tab
// and HabilitaBotoes, is the form's, before it calls the calculation).
void LeFlagsNatureza(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const Natureza& n = e.nat;
    ctx.iidSugerirComissao = n.idSugerirComissao;
    ctx.sStFinanceiro = n.stFinanceiro;
    ctx.sST_QTDE_VOLUMES = n.stQtdeVolumes;
    ctx.sST_RETORNO = n.stRetorno;
    ctx.sST_DEVOLUCAO = n.stDevolucao;
    ctx.sST_IMPRIME_NOTA = n.stImprimeNota;
    ctx.sSomarICMS = n.stSomarIcms;
    ctx.iidFinalidadeEmissao = 0;
    if (n.idFinalidadeNfe != 0) {
        Rows q = open(trCalculo(),
                      QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_tabela = 43"
                                     " and id_opcao_tabela = :id"),
                      {{QStringLiteral("id"), n.idFinalidadeNfe}});
        if (!q.eof())
            ctx.iidFinalidadeEmissao = q[0].asInteger();
    }
}

// C.23: the sellers' payment restrictions and the document number.
void VerificaRestricoesPagamento(EstadoDocumento& e)
{
    const int id = e.id;
    if (e.cab.idPlanoPagto != 0 && VerificaPlanoPagtoUsoVendedor(id) != 0)
        refuse(QStringLiteral("O Plano de Pagamento escolhido não é permitido para operações de venda"),
               ui::Icon::Error);
    if (VerificaFormaPagtoUsoVendedor(id) != 0)
        refuse(QStringLiteral("A Forma de Pagamento escolhida não é permitida para operações de venda"),
               ui::Icon::Error);
    if (e.nat.stImprimeNota != S && e.cab.nrNotaFiscal == 0) {
        e.ctx.sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("O número do documento é obrigatório para esta operação."), ui::Icon::Error);
    }
}

// C.24: the SINTEGRA mark.
void MarcaSintegra(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    static const QList<int> modelos{1, 2, 6, 7, 8, 21, 22, 55};
    ctx.sStGeraSintegra = modelos.contains(e.nat.idModeloDocFiscal) ? S : QStringLiteral("N");
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set st_gerar_sintegra = :s where id_nf_comercio = :id"),
         {{QStringLiteral("s"), ctx.sStGeraSintegra}, {QStringLiteral("id"), e.id}});
}

}  // namespace commercial::calculo
