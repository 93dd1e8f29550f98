#include "commercial/UnCabecalhoOperacao.h"
#include "platform/db/Campos.h"

#include "finance/UnCreditoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/UnAuxiliares.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresPessoa.h"

#include <tuple>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using shared::OnTransaction;
using shared::SingleRow;
using shared::sqlId;

namespace commercial {

namespace {


bool temLinha(const DataSet& ds) { return ds.active() && (!ds.isEmpty() || ds.state() == DataSetState::Insert); }


QString texto(const DataSet& ds, const char* campo) { return ds.fieldByName(QLatin1String(campo)).asString(); }

// An id column without a value: null or 0.
bool vazio(const DataSet& ds, const char* campo) { return inteiro(ds, campo) == 0; }

bool textoVazio(const DataSet& ds, const char* campo) { return texto(ds, campo).trimmed().isEmpty(); }

void grava(DataSet& ds, const char* campo, const QVariant& valor) { ds.setFieldValue(QLatin1String(campo), valor); }

// A key or nothing: 0 becomes NULL, so no column points at a missing row.
QVariant chave(int id) { return id != 0 ? QVariant(id) : QVariant(); }

bool eh(const QString& valor, const char* sim) { return valor == QLatin1String(sim); }

Decimal kLimiteTotalItem() { return Decimal::fromInt64(1000000000); }

}  // namespace

NaturezaTela LeNaturezaTela(int idNatOperacao)
{
    NaturezaTela n;
    if (idNatOperacao <= 0)
        return n;
    const SingleRow r(QStringLiteral("select id_tp_mov_estoque, ds_serie_nf, ST_IMPRIME_NOTA, ST_FINANCEIRO, "
                                     "ST_ALTERAR_COMISSAO, TX_MSG_FISCO, ST_COMISSAO, ID_MODELO_DUP, "
                                     "ID_MODELO_ETIQUETA_EMB, ST_ALTERAR_DOCUMENTO, CT_FRETE, ST_ALTERAR_IMPOSTOS, "
                                     "ST_CALCULAR_IMPOSTOS, ID_SUGERIR_COMISSAO, ID_OPCAO_ACAO, "
                                     "ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ST_SOMAR_ICMS, ST_EDITAR_SERIE_NUMERO "
                                     "from tab_nat_operacao where id_nat_operacao = ")
                          + sqlId(idNatOperacao),
                      OnTransaction::Forms);
    if (!r.found())
        return n;
    n.encontrada = true;
    n.idTpMovEstoque = r.integer(QStringLiteral("ID_TP_MOV_ESTOQUE"));
    n.dsSerieNf = r.text(QStringLiteral("DS_SERIE_NF"));
    n.stImprimeNota = r.text(QStringLiteral("ST_IMPRIME_NOTA"));
    n.stFinanceiro = r.text(QStringLiteral("ST_FINANCEIRO"));
    n.stAlterarComissao = r.text(QStringLiteral("ST_ALTERAR_COMISSAO"));
    n.txMsgFisco = r.text(QStringLiteral("TX_MSG_FISCO"));
    n.stComissao = r.text(QStringLiteral("ST_COMISSAO"));
    n.idModeloDup = r.integer(QStringLiteral("ID_MODELO_DUP"));
    n.idModeloEtiquetaEmb = r.integer(QStringLiteral("ID_MODELO_ETIQUETA_EMB"));
    n.stAlterarDocumento = r.text(QStringLiteral("ST_ALTERAR_DOCUMENTO"));
    n.ctFrete = r.text(QStringLiteral("CT_FRETE"));
    n.stAlterarImpostos = r.text(QStringLiteral("ST_ALTERAR_IMPOSTOS"));
    n.stCalcularImpostos = r.text(QStringLiteral("ST_CALCULAR_IMPOSTOS"));
    n.idSugerirComissao = r.integer(QStringLiteral("ID_SUGERIR_COMISSAO"));
    n.idOpcaoAcao = r.integer(QStringLiteral("ID_OPCAO_ACAO"));
    n.stAtualizaEstoqueArmazenagem = r.text(QStringLiteral("ST_ATUALIZA_ESTOQUE_ARMAZENAGEM"));
    n.stSomarIcms = r.text(QStringLiteral("ST_SOMAR_ICMS"));
    n.stEditarSerieNumero = r.text(QStringLiteral("ST_EDITAR_SERIE_NUMERO"));
    return n;
}

std::optional<RotulosMovimento> RotulosTipoMovimento(int idTpMovEstoque, const QString& nomeCategoriaVendedor)
{
    RotulosMovimento r;
    switch (idTpMovEstoque) {
    case 1:
    case 3:
    case 5:
        r.vendedor = QStringLiteral("Comprador");
        r.referencia = QStringLiteral("Ref. Fornec.");
        r.data = QStringLiteral("Entrada");
        r.parte = QStringLiteral("Remetente");
        r.hintIncluirVendedor = QStringLiteral("Incluir um novo Comprador");
        r.hintConsultarVendedor = QStringLiteral("Consultar Comprador");
        return r;
    case 2:
    case 4:
    case 6:
        r.vendedor = nomeCategoriaVendedor;
        r.referencia = QStringLiteral("Ref. Cliente");
        r.data = QStringLiteral("Saída");
        r.parte = QStringLiteral("Destinatário");
        r.hintIncluirVendedor = QStringLiteral("Incluir um novo(a) ") + nomeCategoriaVendedor;
        r.hintConsultarVendedor = QStringLiteral("Consultar ") + nomeCategoriaVendedor;
        return r;
    default:
        return std::nullopt;
    }
}

std::optional<bool> HabilitaEditFrete(bool manterFrete, const QString& ctFrete)
{
    if (manterFrete)
        return true;
    const QString c = ctFrete.trimmed().toUpper();
    if (c == QLatin1String("C") || c == QLatin1String("P"))
        return false;
    if (c == QLatin1String("I"))
        return true;
    return std::nullopt;
}

std::pair<QString, QString> OrigemComissaoItem(const QString& stComissao, int idSugerirComissao)
{
    const QString tipo =
        QStringLiteral(" (Naturezas de Operação, aba \"2. Regras\", \"2D. Comissões\", \"Sugerir Comissão\")");
    if (stComissao.trimmed() == QLatin1String("N"))
        return {QStringLiteral("tipo sem comissão"),
                QStringLiteral("Este tipo de operação não calcula comissão (Naturezas de Operação, aba \"2. Regras\", "
                               "\"2D. Comissões\", \"Calcular Comissão\").")};
    switch (idSugerirComissao) {
    case 1:
        return {QStringLiteral("do produto"),
                QStringLiteral("A comissão do item vem do produto: cadastro de Produtos, aba \"4.Preços\", campo \"Comissão "
                               "de Venda\" (DO PRODUTO") + tipo + QStringLiteral(").")};
    case 2:
        return {QStringLiteral("pela margem"),
                QStringLiteral("A comissão do item vem da margem de venda: Produtos e Serviços > Comissão de Venda > Comissão "
                               "por Margem de Venda, do vendedor do documento (POR MARGEM") + tipo + QStringLiteral(").")};
    case 3:
        return {QStringLiteral("pela faixa de preço"),
                QStringLiteral("A comissão do item vem da tabela de comissão do vendedor e da faixa de preço do produto: "
                               "Produtos e Serviços > Comissão de Venda > Comissão por Faixa de Preço (POR FAIXA DE PREÇO")
                    + tipo + QStringLiteral(").")};
    case 4:
        return {QStringLiteral("pela condição de pagamento"),
                QStringLiteral("A comissão do item vem da condição de pagamento: Produtos e Serviços > Comissão de Venda > "
                               "Comissão por Condição de Pagamento, aplicada ao calcular.")};
    case 5:
        return {QStringLiteral("0,00: a do documento vem do cliente"),
                QStringLiteral("RESULTADO DA VENDA") + tipo
                    + QStringLiteral(": o item fica com 0,00 e a comissão do documento é a do cliente (cadastro de Pessoas, "
                                     "aba \"2.Dados Complementares\", quadro \"(2F) Comissão de Venda\", campo \"Comissão "
                                     "(%)\") ou, sem ela, a do vendedor; veja-a em \"Detalhes da Comissão de Venda\".")};
    case 6:
        return {QStringLiteral("0,00: rateio por fabricante"),
                QStringLiteral("POR FABRICANTE") + tipo
                    + QStringLiteral(": o item fica com 0,00 e a comissão de cada vendedor vem de Produtos e Serviços > "
                                     "Comissão de Venda > Comissão por Fabricante, rateada ao calcular.")};
    case 7:
        return {QStringLiteral("0,00: escalonada"),
                QStringLiteral("Comissão escalonada") + tipo
                    + QStringLiteral(": o item fica com 0,00 e a comissão vem da tabela de escalonamento de cada "
                                     "comissionado, no fim do mês (Comissões Escalonadas).")};
    default:
        return {QStringLiteral("não sugerida pelo tipo"),
                QStringLiteral("Este tipo de operação não sugere a comissão do item (NÃO SUGERIR") + tipo
                    + QStringLiteral("): digite-a aqui, ou escolha no tipo de onde ela vem, como DO PRODUTO (cadastro de "
                                     "Produtos, aba \"4.Preços\", campo \"Comissão de Venda\"). A comissão do cliente "
                                     "(quadro \"(2F) Comissão de Venda\" da pessoa) vale só para RESULTADO DA VENDA.")};
    }
}

AdaptacaoNatureza AdaptaNatureza(const NaturezaTela& n, int idStNf, bool manterFrete, const QString& nomeCategoriaVendedor)
{
    AdaptacaoNatureza a;
    const bool linhasEditaveis = idStNf == 1 || idStNf == 6;
    a.rotulos = RotulosTipoMovimento(n.idTpMovEstoque, nomeCategoriaVendedor);
    // Only an explicit "N" hands the item taxes to the user.
    a.impostosItemSomenteLeitura = n.stCalcularImpostos != QLatin1String("N");
    if (idStNf > 1) {
        a.mostraCancelarPendencia = n.idTpMovEstoque == 3 || n.idTpMovEstoque == 4;
        a.habilitaCriarPendencia = n.idTpMovEstoque == 5 || n.idTpMovEstoque == 6;
    }
    a.sLancarNF = n.stImprimeNota;
    a.sLancarDuplicata = n.stFinanceiro;
    a.sTXTNatureza = n.txMsgFisco;
    a.sCalcularImpostos = n.stCalcularImpostos;
    a.sAlterarImpostos = n.stAlterarImpostos;
    a.sSomarICMSTotalDocumento = n.stSomarIcms;
    a.totaisEditaveis = eh(n.stAlterarImpostos, "S");
    if (linhasEditaveis)
        a.canalPesquisa = n.idOpcaoAcao != 0;
    a.serieNumeroSomenteLeitura = eh(n.stEditarSerieNumero, "N");
    a.comissaoItemEditavel = !eh(n.stComissao, "N") && !eh(n.stAlterarComissao, "N");
    a.detalhesHabilitados = linhasEditaveis;
    a.duplicatas = n.idModeloDup > 0;
    a.sugerirComissao = n.idSugerirComissao > 0 && n.idSugerirComissao != 6;
    std::tie(a.origemComissaoItem, a.origemComissaoItemDica) = OrigemComissaoItem(n.stComissao, n.idSugerirComissao);
    a.abrir = !linhasEditaveis && !(idStNf == 3 && eh(n.stAlterarDocumento, "N"));
    a.armazenagem = eh(n.stAtualizaEstoqueArmazenagem, "S");
    if (idStNf == 1)
        a.valorFrete = HabilitaEditFrete(manterFrete, n.ctFrete);
    return a;
}

ResultadoNatureza AlteraNatureza(DataSet& nf, int idNatAnterior)
{
    ResultadoNatureza r;
    if (!temLinha(nf))
        return r;
    // The type the document had before this edit, for the calculation to
    // see that it changed.
    if (nf.state() == DataSetState::Edit)
        r.idNatOperacaoControle = shared::LeInteiro(
            QStringLiteral("select id_nat_operacao from mov_nf_comercio where id_nf_comercio = ")
                + sqlId(inteiro(nf, "ID_NF_COMERCIO")),
            OnTransaction::Forms);
    const int idNat = inteiro(nf, "ID_NAT_OPERACAO");
    if (idNat == 0)
        return r;
    const SingleRow t(QStringLiteral("SELECT ds_serie_nf, id_tp_mov_estoque, ID_MODELO_DOC, ID_MODELO_DOC_FISCAL, ds_marca, "
                                     "ds_especie, tx_observacoes, id_volume, id_tp_frete, cd_cfop, st_financeiro, st_comissao, "
                                     "st_imprimir_comissao, ST_IMPRIMIR_ESPEC_TECNICAS, ST_MOSTRAR_LIMITE_CRED_DISP "
                                     "FROM tab_nat_operacao WHERE id_nat_operacao = ")
                          + sqlId(idNat),
                      OnTransaction::Forms);
    if (!t.found())
        return r;
    if (!editando(nf))
        nf.edit();
    // A new header walked through the list: the suggestions of the type it
    // passed that it still holds are not the user's, and go.
    if (nf.state() == DataSetState::Insert && idNatAnterior != 0 && idNatAnterior != idNat) {
        const SingleRow a(QStringLiteral("SELECT id_tp_frete, ds_marca, ds_especie, tx_observacoes FROM tab_nat_operacao"
                                         " WHERE id_nat_operacao = ")
                              + sqlId(idNatAnterior),
                          OnTransaction::Forms);
        if (a.found()) {
            if (a.integer(QStringLiteral("ID_TP_FRETE")) != 0 && inteiro(nf, "ID_TP_FRETE") == a.integer(QStringLiteral("ID_TP_FRETE")))
                grava(nf, "ID_TP_FRETE", QVariant());
            for (const char* c : {"DS_MARCA", "DS_ESPECIE", "TX_OBS_NF"}) {
                const QString sugerido = a.text(QLatin1String(qstrcmp(c, "TX_OBS_NF") == 0 ? "TX_OBSERVACOES" : c));
                if (!sugerido.trimmed().isEmpty() && nf.fieldByName(QLatin1String(c)).asString() == sugerido)
                    grava(nf, c, QVariant());
            }
        }
    }
    // A new document follows the type it is given: the list walked with the
    // arrow keys passes other types on the way, and the one chosen last
    // decides whether it is an entry or an exit. A stored document keeps a
    // movement it has, as the types suggest it only to one without.
    if (vazio(nf, "ID_TP_MOV_ESTOQUE") || nf.state() == DataSetState::Insert)
        grava(nf, "ID_TP_MOV_ESTOQUE", chave(t.integer(QStringLiteral("ID_TP_MOV_ESTOQUE"))));
    r.idTpMovEstoqueControle = inteiro(nf, "ID_TP_MOV_ESTOQUE");
    grava(nf, "ID_MODELO_DOC", chave(t.integer(QStringLiteral("ID_MODELO_DOC"))));
    grava(nf, "ID_MODELO_DOC_FISCAL", chave(t.integer(QStringLiteral("ID_MODELO_DOC_FISCAL"))));
    grava(nf, "CT_ESPECIFICACOES_TECNICAS", t.text(QStringLiteral("ST_IMPRIMIR_ESPEC_TECNICAS")));
    grava(nf, "CT_MOSTRAR_COMISSAO", t.text(QStringLiteral("ST_IMPRIMIR_COMISSAO")));
    r.cfop = t.text(QStringLiteral("CD_CFOP"));
    r.stfinanceiro = t.text(QStringLiteral("ST_FINANCEIRO"));
    r.stcomissao = t.text(QStringLiteral("ST_COMISSAO"));

    if (textoVazio(nf, "TX_OBS_NF"))
        grava(nf, "TX_OBS_NF", t.text(QStringLiteral("TX_OBSERVACOES")));
    if (textoVazio(nf, "DS_MARCA") && !t.text(QStringLiteral("DS_MARCA")).trimmed().isEmpty())
        grava(nf, "DS_MARCA", t.text(QStringLiteral("DS_MARCA")));
    if (textoVazio(nf, "DS_ESPECIE") && !t.text(QStringLiteral("DS_ESPECIE")).trimmed().isEmpty())
        grava(nf, "DS_ESPECIE", t.text(QStringLiteral("DS_ESPECIE")));
    if (vazio(nf, "ID_TP_FRETE")) {
        const int doTipo = t.integer(QStringLiteral("ID_TP_FRETE"));
        const int doSistema = doTipo != 0 ? 0 : shared::LeInteiro(QStringLiteral("select id_tp_frete from tab_parametro"),
                                                                   OnTransaction::Forms);
        if (doTipo != 0)
            grava(nf, "ID_TP_FRETE", doTipo);
        else if (doSistema != 0)
            grava(nf, "ID_TP_FRETE", doSistema);
    }
    r.mostrarLimiteCredito = t.text(QStringLiteral("ST_MOSTRAR_LIMITE_CRED_DISP")) == QLatin1String("S");
    return r;
}

void AlteraTransportadora(DataSet& nf)
{
    if (!temLinha(nf))
        return;
    const int id = inteiro(nf, "ID_TRANSPORTADORA");
    if (id == 0)
        return;
    const SingleRow t(QStringLiteral("SELECT ds_placa_veiculo, ds_uf_placa, ID_TP_FRETE FROM cad_pessoa WHERE id_pessoa = ")
                          + sqlId(id),
                      OnTransaction::Forms);
    if (!editando(nf))
        nf.edit();
    if (vazio(nf, "ID_TP_FRETE") && t.integer(QStringLiteral("ID_TP_FRETE")) != 0)
        grava(nf, "ID_TP_FRETE", t.integer(QStringLiteral("ID_TP_FRETE")));
    // The plate is the carrier's own: one without plate clears the old one.
    const QString placa = t.text(QStringLiteral("DS_PLACA_VEICULO")).trimmed();
    const QString uf = t.text(QStringLiteral("DS_UF_PLACA")).trimmed();
    grava(nf, "DS_PLACA_VEICULO", placa.isEmpty() ? QVariant() : QVariant(placa));
    grava(nf, "DS_UF_PLACA", uf.isEmpty() ? QVariant() : QVariant(uf));
}

QString TextoSaldoCreditoCliente(Decimal saldo)
{
    const QString mascara = QStringLiteral("###,###,##0.00");
    if (saldo > Decimal())
        return QStringLiteral("Este cliente tem um crédito de R$ ") + platform::formatFloat(saldo, mascara)
               + QStringLiteral(" que pode ser utilizado para pagamento");
    if (saldo < Decimal())
        return QStringLiteral("Este cliente ficou com um saldo NEGATIVO de R$ ") + platform::formatFloat(saldo.abs(), mascara)
               + QStringLiteral(" que precisa ser regularizado.");
    return QString();
}

void AvisaSaldoCreditoCliente(int idPessoa, int idEmpresa)
{
    if (idPessoa <= 0)
        return;
    const QString aviso =
        TextoSaldoCreditoCliente(RetornaSaldoCreditoCliente(idPessoa, idEmpresa, shared::mainConnection().IBDezeridi));
    if (!aviso.isEmpty())
        platform::ui::showWarning(aviso);
}

namespace {

// The person's commercial contact and principal fax.
void preencheContato(DataSet& nf, int idPessoa)
{
    const SingleRow c(QStringLiteral("SELECT no_fone, nm_contato, nm_e_mail, ds_departamento FROM cad_contato_pessoa "
                                     "WHERE st_contato_comercial = 'S' and id_pessoa = ")
                          + sqlId(idPessoa),
                      OnTransaction::Forms);
    auto ouNulo = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    grava(nf, "NM_CONTATO", ouNulo(c.text(QStringLiteral("NM_CONTATO"))));
    grava(nf, "DS_DEPARTAMENTO", ouNulo(c.text(QStringLiteral("DS_DEPARTAMENTO"))));
    grava(nf, "NO_FONE", ouNulo(c.text(QStringLiteral("NO_FONE"))));
    grava(nf, "DS_EMAIL", ouNulo(c.text(QStringLiteral("NM_E_MAIL"))));
    grava(nf, "NO_FAX", ouNulo(shared::LeTexto(QStringLiteral("SELECT no_fone FROM cad_contato_pessoa "
                                                               "WHERE st_fax_principal = 'S' and id_pessoa = ")
                                                    + sqlId(idPessoa),
                                                OnTransaction::Forms)));
}

// One address of the person ("st_fatura" or "st_entrega"): city, address
// and state; a missing address leaves the columns as they were.
void preencheEndereco(DataSet& nf, int idPessoa, const char* marca, const char* cidade, const char* endereco,
                      const char* estado)
{
    const SingleRow e(QStringLiteral("select cep.ID_CIDADE, cep.ID_END_PESSOA, tc.sg_estado from CAD_END_PESSOA cep "
                                     "inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = ")
                          + sqlId(idPessoa) + QStringLiteral(" and cep.") + QLatin1String(marca) + QStringLiteral(" = 'S'"),
                      OnTransaction::Forms);
    if (!e.found())
        return;
    grava(nf, cidade, chave(e.integer(QStringLiteral("ID_CIDADE"))));
    grava(nf, endereco, chave(e.integer(QStringLiteral("ID_END_PESSOA"))));
    grava(nf, estado, e.text(QStringLiteral("SG_ESTADO")));
}

}  // namespace

ResultadoDestinatario AlteraDestinatario(DataSet& nf)
{
    ResultadoDestinatario r;
    if (!temLinha(nf))
        return r;
    const int id = inteiro(nf, "ID_DESTINATARIO_REMETENTE");
    if (id == 0)
        return r;
    if (!editando(nf))
        nf.edit();
    preencheContato(nf, id);

    const SingleRow p(QStringLiteral("SELECT id_empresa, id_nat_operacao, id_tp_frete, id_vendedor, id_transportadora, "
                                     "id_plano_pagto, id_conta, id_tp_pagto FROM cad_pessoa WHERE id_pessoa = ")
                          + sqlId(id),
                      OnTransaction::Forms);
    const SingleRow s(QStringLiteral("select id_empresa, id_tp_frete, id_tp_pagto, id_plano_pagto, id_conta, "
                                     "ID_NAT_OPERACAO_SUG_OP_COM from tab_parametro"),
                      OnTransaction::Forms);

    // Credit notices: blocked first, then restricted, then the balance.
    VerificaRestricaoCreditoPessoa(id, finance::kCreditoBloqueado);
    VerificaRestricaoCreditoPessoa(id, finance::kCreditoComRestricoes);
    AvisaSaldoCreditoCliente(id, inteiro(nf, "ID_EMPRESA"));

    r.padroesEncontrados = p.found();
    if (p.found()) {
        auto daPessoa = [&p](const char* c) { return p.integer(QLatin1String(c)); };
        auto doSistema = [&s](const char* c) { return s.integer(QLatin1String(c)); };
        auto preenche = [&nf](const char* campo, int primeiro, int segundo) {
            if (!vazio(nf, campo))
                return;
            if (primeiro != 0)
                grava(nf, campo, primeiro);
            else if (segundo != 0)
                grava(nf, campo, segundo);
        };
        preenche("ID_EMPRESA", daPessoa("ID_EMPRESA"), doSistema("ID_EMPRESA"));
        if (vazio(nf, "ID_NAT_OPERACAO")) {
            const int sugerida = doSistema("ID_NAT_OPERACAO_SUG_OP_COM");
            r.naturezaEscolhida = sugerida != 0 ? sugerida : daPessoa("ID_NAT_OPERACAO");
            if (r.naturezaEscolhida != 0)
                grava(nf, "ID_NAT_OPERACAO", r.naturezaEscolhida);
        }
        if (vazio(nf, "ID_TRANSPORTADORA") && daPessoa("ID_TRANSPORTADORA") != 0) {
            grava(nf, "ID_TRANSPORTADORA", daPessoa("ID_TRANSPORTADORA"));
            r.transportadoraMudou = true;
            AlteraTransportadora(nf);
        }
        if (vazio(nf, "ID_TP_FRETE")) {
            if (daPessoa("ID_TP_FRETE") != 0)
                grava(nf, "ID_TP_FRETE", daPessoa("ID_TP_FRETE"));
            const int idNat = inteiro(nf, "ID_NAT_OPERACAO");
            if (idNat != 0 && vazio(nf, "ID_TP_FRETE")) {
                const int doTipo = shared::LeInteiro(
                    QStringLiteral("select id_tp_frete from tab_nat_operacao where id_nat_operacao = ") + sqlId(idNat),
                    OnTransaction::Forms);
                preenche("ID_TP_FRETE", doTipo > 0 ? doTipo : 0, doTipo > 0 ? 0 : doSistema("ID_TP_FRETE"));
            }
        }
        preenche("ID_TP_PAGTO", daPessoa("ID_TP_PAGTO"), doSistema("ID_TP_PAGTO"));
        // The recipient's own seller always wins: it is who sells to him.
        if (daPessoa("ID_VENDEDOR") != 0) {
            r.vendedorMudou = inteiro(nf, "ID_VENDEDOR") != daPessoa("ID_VENDEDOR");
            grava(nf, "ID_VENDEDOR", daPessoa("ID_VENDEDOR"));
        }
        preenche("ID_PLANO_PAGTO", daPessoa("ID_PLANO_PAGTO"), doSistema("ID_PLANO_PAGTO"));
        preenche("ID_CONTA", daPessoa("ID_CONTA"), doSistema("ID_CONTA"));
    }
    if (r.naturezaEscolhida != 0)
        grava(nf, "DS_SERIE_NF",
              shared::LeTexto(QStringLiteral("select ds_serie_nf from tab_nat_operacao where id_nat_operacao = ")
                                  + sqlId(r.naturezaEscolhida),
                              OnTransaction::Forms));

    preencheEndereco(nf, id, "st_fatura", "ID_CIDADE", "ID_END_FATURAMENTO", "SG_ESTADO");
    preencheEndereco(nf, id, "st_entrega", "ID_CIDADE_ENTREGA", "ID_END_ENTREGA", "SG_ESTADO_ENTREGA");

    const int idNat = inteiro(nf, "ID_NAT_OPERACAO");
    r.sugerirServico = RetornaServicoPessoa(id) != 0 && idNat != 0
                       && shared::LeTexto(QStringLiteral("select ST_SUGERIR_SERVICO_CLIENTE_CALC from tab_nat_operacao "
                                                         "where id_nat_operacao = ")
                                              + sqlId(idNat),
                                          OnTransaction::Forms)
                              == QLatin1String("S");
    return r;
}

QString RetornaUFCidadeFaturamento(const DataSet& nf, int idCidade, const QString& erroPadrao, QString* sRetorno)
{
    if (!temLinha(nf) || vazio(nf, "ID_DESTINATARIO_REMETENTE")) {
        platform::ui::showError(erroPadrao + QLatin1Char('\n') + QStringLiteral("Documento sem Emitente/Destinatário."));
        throw platform::SilentAbort();
    }
    const SingleRow c(QStringLiteral("SELECT tab_cidade.sg_estado FROM tab_cidade where id_cidade = ") + sqlId(idCidade),
                      OnTransaction::Forms);
    if (idCidade == 0 || !c.found()) {
        if (sRetorno)
            *sRetorno = QStringLiteral("Erro");
        platform::ui::showError(erroPadrao + QLatin1Char('\n')
                                + QStringLiteral("Informe o endereço de faturamento do Emitente/Destinatário."));
        throw platform::SilentAbort();
    }
    return c.text();
}

ValoresDocumento LeValoresDocumento(const DataSet& nf)
{
    ValoresDocumento v;
    if (!temLinha(nf))
        return v;
    v.idParcCliente = inteiro(nf, "ID_DESTINATARIO_REMETENTE");
    v.idParcEmpresa = inteiro(nf, "ID_EMPRESA");
    v.idNatOperacao = inteiro(nf, "ID_NAT_OPERACAO");
    v.idTpMovEstoque = inteiro(nf, "ID_TP_MOV_ESTOQUE");
    if (!editando(nf)) {
        v.idNatOperacaoControle = v.idNatOperacao;
        v.idTpMovEstoqueControle = v.idTpMovEstoque;
    }
    if (v.idNatOperacao != 0) {
        const SingleRow t(QStringLiteral("select ID_MOTIVO_FINANC, st_financeiro, st_comissao from tab_nat_operacao "
                                         "where id_nat_operacao = ")
                              + sqlId(v.idNatOperacao),
                          OnTransaction::Forms);
        v.idParcMotivoFinanc = t.integer(QStringLiteral("ID_MOTIVO_FINANC"));
        v.stfinanceiro = t.text(QStringLiteral("ST_FINANCEIRO"));
        v.stcomissao = t.text(QStringLiteral("ST_COMISSAO"));
    }
    v.iParcNoDoc = inteiro(nf, "NR_NOTA_FISCAL");
    // An empty date is remembered as empty, as the financial step reads the
    // header's, so a document without a typed first due date agrees with
    // its installments.
    auto data = [&nf](const char* coluna) {
        const auto& f = nf.fieldByName(QLatin1String(coluna));
        return f.isNull() ? QDate() : f.asDate();
    };
    v.dParcDtEmissao = data("DT_EMISSAO");
    v.sStFreteParc = texto(nf, "ST_INCLUIR_FRETE_PARC");
    v.sStImpostosAntec = texto(nf, "ST_IMPOSTO_ANTEC");
    v.cValorPrimeiraParc = nf.fieldByName(QStringLiteral("VL_PRIMEIRA_PARC")).asDecimal();
    v.idParcFormaPagto = inteiro(nf, "ID_TP_PAGTO");
    v.idParcContaCobranca = inteiro(nf, "ID_CONTA");
    v.dDataPrimeiraParc = data("DT_VENCTO1");
    v.mostraCancelarPendencia = v.idTpMovEstoque == 3 || v.idTpMovEstoque == 4;
    v.mostraCriarPendencia = v.idTpMovEstoque == 5 || v.idTpMovEstoque == 6;
    return v;
}

void SaidaPrecoUnitario(DataSet& item, TelaPrecoItem& tela)
{
    if (!temLinha(item))
        return;
    const Decimal total = item.fieldByName(QStringLiteral("VL_TOTAL")).asDecimal();
    const Decimal quantidade = item.fieldByName(QStringLiteral("QT_PRODUTO")).asDecimal();
    const Decimal preco = item.fieldByName(QStringLiteral("VL_UNITARIO")).asDecimal();
    if (total > kLimiteTotalItem()) {
        platform::ui::showWarning(QStringLiteral("Valor total do Produto ultrapassou o Limite Permitido !"));
        tela.focaQuantidade();
        throw platform::SilentAbort();
    }
    // The line is not complete yet.
    if (quantidade.isZero() && preco.isZero())
        throw platform::SilentAbort();
    // The total of the line, rounded once to cents; a total within a cent
    // of it is the user's own and stays.
    const Decimal esperado = (quantidade * preco).rounded(2);
    const Decimal tolerancia = Decimal::fromUnits(100);
    if ((total < esperado - tolerancia || total > esperado + tolerancia) && editando(item))
        item.setFieldValue(QStringLiteral("VL_TOTAL"), QVariant::fromValue(esperado));
    if (preco.isNegative()) {
        platform::ui::messageBox(QStringLiteral(" O preço unitário não pode ser negativo "), platform::ui::Icon::None);
        tela.focaPreco();
    }
    const int idProduto = item.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
    const Decimal maximo = shared::LeValor(
        QStringLiteral("select vl_maximo from cad_produto where id_produto = ") + sqlId(idProduto), OnTransaction::Forms);
    if (maximo > Decimal() && preco > maximo) {
        platform::ui::messageBox(QStringLiteral("O preço do produto não pode ser maior do que R$ ")
                                     + platform::formatFloat(maximo, QStringLiteral("###,###,##0.00")),
                                 platform::ui::Icon::None);
        tela.focaPreco();
    }
}

}  // namespace commercial
