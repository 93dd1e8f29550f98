#include "finance/UnBaixaLote.h"

#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnNovoDocumentoFinanceiro.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"
#include "shell/UnRestricoesUsuario.h"

#include <map>
#include <stdexcept>

using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

const char* const kPerguntaFimDeSemana = "Incluir o fim de semana no período de vencimento?";

namespace {

int colunaBl(const MemoryTable& mt, const char* nome)
{
    const int c = mt.fieldIndex(QLatin1String(nome));
    if (c < 0)
        throw std::logic_error(std::string("the batch payoff table has no field ") + nome);
    return c;
}

Decimal valorBl(const MemoryTable& mt, int linha, const char* campo)
{
    const QVariant v = mt.valueAt(linha, colunaBl(mt, campo));
    return v.isValid() && !v.isNull() ? v.value<Decimal>() : Decimal();
}

const char* const kDeducoes[] = {"vliss", "vlirrf", "vlpis", "vlcofins", "vlcsll", "vldesconto", "vlAbatimento",
                                 "vlOutrasReducoes"};
const char* const kAcrescimos[] = {"vlOutros", "vlMonetaria", "vlmulta", "vljuros", "vlOutrosAcrescimos"};

// The settle statement's columns and the row fields they take.
const std::pair<const char*, const char*> kColunasBaixa[] = {
    {"VL_DOCUMENTO", "valor"},        {"VL_IRRF", "vlirrf"},           {"VL_ISS_RETIDO", "vliss"},
    {"VL_COFINS_RETIDO", "vlcofins"}, {"VL_PIS_RETIDO", "vlpis"},      {"VL_CS_RETIDO", "vlcsll"},
    {"VL_DESCONTO", "vldesconto"},    {"VL_JUROS", "vljuros"},         {"VL_MULTA", "vlmulta"},
    {"VL_BAIXA", "vlbaixa"},          {"VL_ABATIMENTO", "vlAbatimento"}, {"VL_OUTRAS_REDUCOES", "vlOutrasReducoes"},
    {"VL_OUTROS", "vlOutros"},        {"VL_OUTROS_ACRESCIMOS", "vlOutrosAcrescimos"}, {"VL_MONETARIA", "vlMonetaria"},
};

struct CampoBl {
    const char* nome;
    FieldType tipo;
    int tamanho;
    const char* coluna;  // of the search statement; null: filled otherwise
};

const std::vector<CampoBl>& camposBl()
{
    static const std::vector<CampoBl> campos = {
        {"seleciona", FieldType::VarChar, 1, nullptr},
        {"credordevedor", FieldType::VarChar, 30, "NM_PESQUISA"},
        {"vlbaixa", FieldType::Numeric, 0, "VL_BAIXA"},
        {"vencimento", FieldType::Date, 0, "DT_VENCTO"},
        {"dt_limite_pagto", FieldType::Date, 0, "DT_LIMITE_PAGTO"},
        {"documento", FieldType::VarChar, 10, "NO_DOCUMENTO"},
        {"dtemissao", FieldType::Date, 0, "DT_EMISSAO"},
        {"NM_CONTA", FieldType::VarChar, 30, "NM_CONTA"},
        {"doccobranca", FieldType::VarChar, 20, "NO_DOC_COBRANCA"},
        {"valor", FieldType::Numeric, 0, "VL_DOCUMENTO"},
        {"id_financeiro", FieldType::Integer, 0, "ID_FINANCEIRO"},
        {"id_pessoa", FieldType::Integer, 0, "ID_PESSOA"},
        {"id_nf_comercio", FieldType::Integer, 0, "ID_NF_COMERCIO"},
        {"ID_CONTA", FieldType::Integer, 0, "ID_CONTA"},
        {"vlirrf", FieldType::Numeric, 0, "VL_IRRF"},
        {"vlpis", FieldType::Numeric, 0, "VL_PIS_RETIDO"},
        {"vlcofins", FieldType::Numeric, 0, "VL_COFINS_RETIDO"},
        {"vlcsll", FieldType::Numeric, 0, "VL_CS_RETIDO"},
        {"vliss", FieldType::Numeric, 0, "VL_ISS_RETIDO"},
        {"vldesconto", FieldType::Numeric, 0, "VL_DESCONTO"},
        {"vlAbatimento", FieldType::Numeric, 0, "VL_ABATIMENTO"},
        {"vlOutrasReducoes", FieldType::Numeric, 0, "VL_OUTRAS_REDUCOES"},
        {"vlmulta", FieldType::Numeric, 0, "VL_MULTA"},
        {"vljuros", FieldType::Numeric, 0, "VL_JUROS"},
        {"vlMonetaria", FieldType::Numeric, 0, "VL_MONETARIA"},
        {"vlOutrosAcrescimos", FieldType::Numeric, 0, "VL_OUTROS_ACRESCIMOS"},
        {"vlOutros", FieldType::Numeric, 0, "VL_OUTROS"},
    };
    return campos;
}

QString ordemBl(int item)
{
    switch (item) {
    case 1: return QStringLiteral(" order by pe.nm_pessoa");
    case 2: return QStringLiteral(" order by mf.no_documento");
    case 3: return QStringLiteral(" order by mf.dt_emissao");
    case 4: return QStringLiteral(" order by mf.dt_vencto");
    case 5: return QStringLiteral(" order by mf.vl_documento");
    case 6: return QStringLiteral(" order by mf.no_doc_cobranca");
    default: return QString();
    }
}

RecusaBaixaLote recusa(const QString& mensagem, const QString& campo = QString(), bool erro = false)
{
    return RecusaBaixaLote{mensagem, campo, erro};
}

}  // namespace

QStringList TitulosOrdenacaoBaixaLote()
{
    return {QStringLiteral("<NENHUMA>"),    QStringLiteral("Credor / Devedor"), QStringLiteral("Nº Documento"),
            QStringLiteral("Data Emissão"), QStringLiteral("Data Vencimento"),  QStringLiteral("Valor"),
            QStringLiteral("Doc. Cobrança")};
}

std::optional<RecusaBaixaLote> VerificaFiltrosBaixaLote(const FiltrosBaixaLote& f)
{
    if (f.emissaoAtiva) {
        if (!f.emissaoInicial.isValid())
            return recusa(QStringLiteral("Data inicial de emissão não informada !"), QStringLiteral("DateEdit1"));
        if (!f.emissaoFinal.isValid())
            return recusa(QStringLiteral("Data final de emissão não informada !"), QStringLiteral("DateEdit2"));
    }
    if (f.vencimentoAtivo) {
        if (!f.vencimentoInicial.isValid())
            return recusa(QStringLiteral("Data inicial de vencimento não informada !"), QStringLiteral("DateEdit3"));
        if (!f.vencimentoFinal.isValid())
            return recusa(QStringLiteral("Data final de vencimento não informada !"), QStringLiteral("DateEdit4"));
    }
    return std::nullopt;
}

bool PerguntaFimDeSemanaBaixaLote(const FiltrosBaixaLote& f)
{
    return f.vencimentoAtivo && f.vencimentoInicial.isValid() && f.vencimentoInicial.dayOfWeek() == Qt::Monday;
}

SqlGestao MontaPesquisaBaixaLote(const FiltrosBaixaLote& f, const AcessoGestao& a)
{
    SqlGestao s;
    QString juncoes;
    QString cond = QStringLiteral(" where mf.dt_baixa is null");
    if (const QString acesso = CondicaoAcessoGestao(a, QStringLiteral("mf"), QStringLiteral("mo")); !acesso.isEmpty())
        cond += QStringLiteral(" and ") + acesso;
    auto chave = [&](const std::optional<int>& v, const char* coluna, const char* nome) {
        if (!v)
            return;
        cond += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        s.params.push_back({QLatin1String(nome), *v});
    };
    if (f.tipoMovimento > 0) {
        cond += QStringLiteral(" and mf.id_tp_mov_financ = :tipo");
        s.params.push_back({QStringLiteral("tipo"), f.tipoMovimento});
    }
    if (f.emissaoAtiva) {
        cond += QStringLiteral(" and mf.dt_emissao between :emissao_ini and :emissao_fim");
        s.params.push_back({QStringLiteral("emissao_ini"), f.emissaoInicial});
        s.params.push_back({QStringLiteral("emissao_fim"), f.emissaoFinal});
    }
    if (f.vencimentoAtivo) {
        if (f.incluirDataLimite)
            cond += QStringLiteral(" and ((mf.dt_vencto between :vencto_ini and :vencto_fim) or"
                                   " (mf.dt_limite_pagto between :vencto_ini and :vencto_fim))");
        else
            cond += QStringLiteral(" and mf.dt_vencto between :vencto_ini and :vencto_fim");
        s.params.push_back({QStringLiteral("vencto_ini"), f.vencimentoInicial});
        s.params.push_back({QStringLiteral("vencto_fim"), f.vencimentoFinal});
    }
    chave(f.empresa, "mf.id_empresa", "empresa");
    chave(f.pessoa, "mf.id_pessoa", "pessoa");
    if (f.motivo) {
        juncoes += QStringLiteral(" inner join tab_motivo_financ mof on mof.id_motivo_financ = mf.id_motivo_financ");
        chave(f.motivo, "mf.id_motivo_financ", "motivo");
    }
    if (f.centroCusto) {
        juncoes += QStringLiteral(" inner join tab_centro_custo cc on cc.id_centro_custo = mf.id_centro_custo");
        chave(f.centroCusto, "mf.id_centro_custo", "centro_custo");
    }
    chave(f.conta, "mf.id_conta", "conta");
    if (f.formaPagto) {
        juncoes += QStringLiteral(" inner join fix_tp_pagto tp on tp.id_tp_pagto = mf.id_tp_pagto");
        chave(f.formaPagto, "mf.id_tp_pagto", "forma_pagto");
    }
    chave(f.situacaoCobranca, "mf.id_situacao_cobranca", "situacao");
    chave(f.grupoPessoa, "pe.id_grupo_empresa", "grupo_pessoa");
    const QString numero = f.numeroOperacao.trimmed();
    const QString referencia = f.refCliente.trimmed();
    if (!numero.isEmpty() || !referencia.isEmpty()) {
        juncoes += QStringLiteral(" inner join mov_nf_comercio nf on nf.id_nf_comercio = mf.id_nf_comercio");
        if (!numero.isEmpty()) {
            bool ok = false;
            const qlonglong n = numero.toLongLong(&ok);
            if (!ok)
                platform::ui::refuse(QStringLiteral("Informe somente números no Nº Documento."));
            cond += QStringLiteral(" and nf.nr_nota_fiscal = :numero");
            s.params.push_back({QStringLiteral("numero"), n});
        }
        if (!referencia.isEmpty()) {
            cond += QStringLiteral(" and nf.ds_pedido_cliente = :referencia");
            s.params.push_back({QStringLiteral("referencia"), referencia});
        }
    }
    const QString de = QStringLiteral(" from mov_financeiro mf"
                                      " inner join cad_pessoa pe on pe.id_pessoa = mf.id_pessoa"
                                      " left join tab_motivo_financ mo on mo.id_motivo_financ = mf.id_motivo_financ"
                                      " left join cad_conta co on co.id_conta = mf.id_conta")
                       + juncoes + cond;
    s.select = QStringLiteral("select mf.id_financeiro, pe.nm_pesquisa, mf.no_documento, mf.dt_emissao, mf.dt_vencto,"
                              " mf.vl_documento, mf.no_doc_cobranca, mf.vl_irrf, mf.vl_pis_retido, mf.vl_cofins_retido,"
                              " mf.vl_cs_retido, mf.vl_desconto, mf.vl_multa, mf.vl_juros, mf.vl_baixa, mf.vl_abatimento,"
                              " mf.vl_outras_reducoes, mf.vl_outros, mf.vl_outros_acrescimos, mf.vl_monetaria,"
                              " mf.id_pessoa, mf.id_nf_comercio, mf.vl_iss_retido, mf.dt_limite_pagto, mf.id_conta,"
                              " co.nm_conta")
               + de + ordemBl(f.ordenacao);
    s.contagem = QStringLiteral("select count(*)") + de;
    return s;
}

void PreparaTabelaBaixaLote(MemoryTable& mt)
{
    std::vector<platform::db::MemoryField> campos;
    for (const CampoBl& c : camposBl())
        campos.push_back({QString::fromLatin1(c.nome), c.tipo, c.tamanho});
    mt.setFields(std::move(campos));
}

const std::vector<ColunaGestao>& ColunasGradeBaixaLote()
{
    static const std::vector<ColunaGestao> colunas = {
        {"seleciona", "Seleciona"},      {"credordevedor", "Credor / Devedor"}, {"vlbaixa", "Valor"},
        {"vencimento", "Vencimento"},    {"dt_limite_pagto", "Data Limite"},    {"documento", "Documento"},
        {"dtemissao", "Emissão"},        {"NM_CONTA", "Conta Corrente"},        {"doccobranca", "Doc. Cobrança"},
    };
    return colunas;
}

ContadoresMarcacao PesquisaBaixaLote(Transaction& tr, const FiltrosBaixaLote& f, const AcessoGestao& a, MemoryTable& mt)
{
    const SqlGestao s = MontaPesquisaBaixaLote(f, a);
    std::vector<std::vector<QVariant>> linhas;
    Rows r = platform::db::stream(tr, s.select, s.params);
    const auto& campos = camposBl();
    for (; !r.eof(); r.next()) {
        std::vector<QVariant> linha;
        linha.reserve(campos.size());
        for (const CampoBl& c : campos) {
            if (!c.coluna) {
                linha.push_back(QStringLiteral("F"));
                continue;
            }
            const platform::db::Field campo = r[c.coluna];
            switch (c.tipo) {
            case FieldType::Numeric:
                linha.push_back(QVariant::fromValue(campo.isNull() ? Decimal() : campo.asDecimal()));
                break;
            case FieldType::Date:
                // A payment limit only counts when it is set.
                linha.push_back(campo.isNull() ? QVariant() : QVariant(campo.asDate()));
                break;
            case FieldType::Integer:
                linha.push_back(campo.isNull() ? 0 : campo.asInteger());
                break;
            default: {
                QString t = campo.isNull() ? QString() : campo.asString().trimmed();
                if (c.tamanho > 0)
                    t.truncate(c.tamanho);
                linha.push_back(t);
            }
            }
        }
        linhas.push_back(std::move(linha));
    }
    mt.load(std::move(linhas));
    mt.first();
    TotaisGestao t;
    t.qtde = mt.recordCount();
    return ContadoresIniciais(t, mt);
}

std::vector<ItemListaGestao> MotivosContaBaixaLote(Transaction& tr, int tipoMovimento)
{
    const int tipoConta = tipoMovimento == 1 || tipoMovimento == 2 ? tipoMovimento : 0;
    std::vector<ItemListaGestao> itens;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select id_motivo_conta, ds_motivo_conta from tab_motivo_conta"
                                                    " where id_tp_mov_conta = :tipo order by ds_motivo_conta"),
                                     {{"tipo", tipoConta}});
         !r.eof(); r.next())
        itens.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return itens;
}

std::vector<ItemListaGestao> MotivosFinanceirosBaixaLote(Transaction& tr, int tipoMovimento)
{
    const bool pagamento = tipoMovimento == 1 || tipoMovimento == 3 || tipoMovimento == 5;
    std::vector<ItemListaGestao> itens;
    for (Rows r = platform::db::open(tr, QStringLiteral("select id_motivo_financ, ds_motivo_financ from tab_motivo_financ"
                                                        " where id_tp_mov_financ in (%1) order by ds_motivo_financ")
                                             .arg(pagamento ? QStringLiteral("1,3,5") : QStringLiteral("2,4,6")));
         !r.eof(); r.next())
        itens.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return itens;
}

QString HistoricoMotivoConta(Transaction& tr, int idMotivoConta)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select ds_historico from tab_motivo_conta where id_motivo_conta = :id"), {{"id", idMotivoConta}},
        QString());
}

// --- the amount of a row ---------------------------------------------------------------------------

Decimal TotalDeducoesLinha(const MemoryTable& mt, int linha)
{
    Decimal total;
    for (const char* c : kDeducoes)
        total += valorBl(mt, linha, c);
    return total;
}

Decimal TotalAcrescimosLinha(const MemoryTable& mt, int linha)
{
    Decimal total;
    for (const char* c : kAcrescimos)
        total += valorBl(mt, linha, c);
    return total;
}

Decimal CalculaBaixaLinha(MemoryTable& mt, int linha)
{
    const Decimal v = valorBl(mt, linha, "valor") + TotalAcrescimosLinha(mt, linha) - TotalDeducoesLinha(mt, linha);
    mt.setValueAt(linha, colunaBl(mt, "vlbaixa"), QVariant::fromValue(v));
    return v;
}

QString TextoObjetivoBaixa(const Decimal& objetivo, const Decimal& valor)
{
    return QStringLiteral("Lançar ") + shared::formatMasked((objetivo - valor).abs(), QStringLiteral("###,##0.00"))
         + QStringLiteral(" em ") + (objetivo < valor ? QStringLiteral("Deduções") : QStringLiteral("Acréscimos"));
}

// --- the run ---------------------------------------------------------------------------------------

std::optional<RecusaBaixaLote> ValidaAcoesBaixaLote(const AcoesBaixaLote& a, const MemoryTable& mt, bool telaMovimentoAberta)
{
    if (a.gerarFinanceiro && telaMovimentoAberta)
        return recusa(QStringLiteral("A tela de Movimentos Financeiros está aberta! Para realizar esta alteração feche a tela de "
                                     "Movimentos Financeiro e tente novamente."));
    if (!a.formaPagto && !a.situacaoCobranca && !a.alterarVolumes && !a.baixar && !a.gerarMovimentoConta && !a.gerarFinanceiro)
        return recusa(QStringLiteral("Marque as ações desejadas!"));
    const int marca = colunaBl(mt, "seleciona");
    bool algum = false;
    for (int i = 0; i < mt.recordCount() && !algum; ++i)
        algum = Marcado(mt.valueAt(i, marca));
    if (!algum)
        return recusa(QStringLiteral("Selecione os documentos que serão alterados"));
    if (a.gerarMovimentoConta) {
        if (!a.baixar)
            return recusa(QStringLiteral("Para gerar um movimento em conta corrente deve fazer também a baixa dos documentos "
                                         "selecionados."));
        if (!a.contaMovimento)
            return recusa(QStringLiteral("Informe a Conta Corrente."), QStringLiteral("lkContaCorrente"));
        if (!a.motivoConta)
            return recusa(QStringLiteral("Informe o Motivo do Movimento em Conta Corrente."), QStringLiteral("lkMotivoMovimento"));
    }
    if (a.gerarFinanceiro) {
        if (a.empresaFinanceiro.value_or(0) == 0)
            return recusa(QStringLiteral("Para gerar um novo Movimento Financeiro é necessário preencher a informação nossa Zodurad. "
                                         "Por favor preencha e tente novamente"));
        if (a.pessoaFinanceiro.value_or(0) == 0)
            return recusa(QStringLiteral("Para gerar um novo Movimento Financeiro é necessário preencher a informação Credor/Devedor. "
                                         "Por favor preencha e tente novamente"));
        if (!a.baixar)
            return recusa(QStringLiteral("Para gerar um movimento financeiro deve fazer também a baixa dos documentos "
                                         "selecionados."));
        if (!a.motivoFinanceiro)
            return recusa(QStringLiteral("Informe o Motivo do Movimento Financeiro."));
        if (!a.vencimentoFinanceiro.isValid())
            return recusa(QStringLiteral("Informe a data do Vencimento."));
    }
    if (a.baixar) {
        if (!a.dataBaixa.isValid())
            return recusa(QStringLiteral("Informe a Data da Baixa."), QStringLiteral("DateEdit5"));
        if (!a.contaAlterada) {
            const int conta = colunaBl(mt, "ID_CONTA");
            for (int i = 0; i < mt.recordCount(); ++i)
                if (Marcado(mt.valueAt(i, marca)) && mt.valueAt(i, conta).toInt() == 0)
                    return recusa(QStringLiteral("Alguns documentos marcados estão sem a indicação da Conta Corrente e esta "
                                                 "informação é obrigatória para fazer a baixa. Preencha esta informação e "
                                                 "tente novamente."),
                                  QString(), true);
        }
    }
    return std::nullopt;
}

QDate DataExtratoBaixa(int gravaDataExtrato, const QDate& dataBaixa, bool temConta, int diasFloating)
{
    if (gravaDataExtrato == 2)
        return dataBaixa;
    if (gravaDataExtrato == 3 && dataBaixa.isValid())
        return temConta ? SomaDiasUteis(diasFloating, dataBaixa) : dataBaixa;
    return {};
}

namespace {

struct EstadoDocumento {
    int gravaDataExtrato = 0;
    int idConta = 0;
    int diasFloating = 0;
};

// The payment form's statement rule and the account's floating days of the
// marked documents, as stored before the run, a statement per thousand.
std::map<int, EstadoDocumento> estadosDocumentos(Transaction& tr, const QList<int>& ids)
{
    std::map<int, EstadoDocumento> estados;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, tp.id_grava_dt_extrato, mf.id_conta,"
                                                            " co.qt_dias_floating from mov_financeiro mf"
                                                            " left join fix_tp_pagto tp on tp.id_tp_pagto = mf.id_tp_pagto"
                                                            " left join cad_conta co on co.id_conta = mf.id_conta"
                                                            " where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            EstadoDocumento e;
            e.gravaDataExtrato = r[1].isNull() ? 0 : r[1].asInteger();
            e.idConta = r[2].isNull() ? 0 : r[2].asInteger();
            e.diasFloating = r[3].isNull() ? 0 : r[3].asInteger();
            estados[r[0].asInteger()] = e;
        }
    return estados;
}

QVariant nuloSeVazio(const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed()); }

int geraMovimentoFinanceiro(Transaction& tr, const AcoesBaixaLote& a, const FiltrosBaixaLote& f, const Decimal& total)
{
    Rows m = platform::db::firstRow(tr, QStringLiteral("select id_tp_mov_financ, ds_historico from tab_motivo_financ"
                                                       " where id_motivo_financ = :id"),
                                    {{"id", *a.motivoFinanceiro}});
    NovoDocumentoFinanceiro d;
    d.numero = a.docFinanceiro;
    d.pessoa = *a.pessoaFinanceiro;
    d.empresa = *a.empresaFinanceiro;
    d.motivo = *a.motivoFinanceiro;
    d.tipo = m.eof() || m[0].isNull() ? 0 : m[0].asInteger();
    d.historico = m.eof() || m[1].isNull() ? QVariant() : QVariant(m[1].asString());
    d.emissao = shared::hoje();
    d.vencimento = a.vencimentoFinanceiro;
    d.documento = d.valorBaixa = total;
    d.conta = f.conta;
    d.centroCusto = f.centroCusto;
    d.tpPagto = f.formaPagto.value_or(0);
    return InsereDocumentoFinanceiro(tr, d);
}

int geraMovimentoConta(Transaction& tr, const AcoesBaixaLote& a, const Decimal& total)
{
    const int tipo = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_tp_mov_conta from tab_motivo_conta where id_motivo_conta = :id"), {{"id", *a.motivoConta}}, 0);
    const int id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_CONTA_ID")));
    platform::db::exec(tr,
                       QStringLiteral("insert into mov_conta (id_mov_conta, id_conta, dt_movimento, id_motivo_conta, id_tp_mov_conta,"
                                      " no_documento, vl_movimento, dt_extrato, ds_historico)"
                                      " values (:id, :conta, :data, :motivo, :tipo, :documento, :valor, :extrato, :historico)"),
                       {{"id", id},
                        {"conta", *a.contaMovimento},
                        {"data", a.dataBaixa},
                        {"motivo", *a.motivoConta},
                        {"tipo", tipo},
                        {"documento", a.numDocumento},
                        {"valor", QVariant::fromValue(total.rounded(2))},
                        {"extrato", a.dataExtrato.isValid() ? QVariant(a.dataExtrato) : QVariant()},
                        {"historico", nuloSeVazio(a.historico)}});
    return id;
}

QString documentoDaLinha(const MemoryTable& mt, int linha)
{
    return mt.valueAt(linha, colunaBl(mt, "documento")).toString() + QStringLiteral(" (")
         + mt.valueAt(linha, colunaBl(mt, "credordevedor")).toString() + QLatin1Char(')');
}

}  // namespace

ResultadoBaixaLote ExecutaBaixaLote(Transaction& tr, const AcoesBaixaLote& a, const FiltrosBaixaLote& f, const MemoryTable& mt)
{
    ResultadoBaixaLote res;
    const int marca = colunaBl(mt, "seleciona");
    const int colId = colunaBl(mt, "id_financeiro");
    std::vector<int> linhas;
    QList<int> ids;
    Decimal total;
    for (int i = 0; i < mt.recordCount(); ++i)
        if (Marcado(mt.valueAt(i, marca))) {
            linhas.push_back(i);
            ids << mt.valueAt(i, colId).toInt();
            total += valorBl(mt, i, "vlbaixa");
        }
    if (linhas.empty())
        return res;

    if (a.baixar) {
        if (a.gerarFinanceiro)
            res.idFinanceiroGerado = geraMovimentoFinanceiro(tr, a, f, total);
        if (a.gerarMovimentoConta)
            res.idMovConta = geraMovimentoConta(tr, a, total);
        const std::map<int, EstadoDocumento> estados = estadosDocumentos(tr, ids);
        for (size_t k = 0; k < linhas.size(); ++k) {
            const int linha = linhas[k];
            const int id = ids[int(k)];
            const auto e = estados.find(id);
            if (e == estados.end())
                throw BaixaLoteRecusada(QStringLiteral("O documento %1 não existe mais. Nenhuma baixa foi feita.")
                                            .arg(documentoDaLinha(mt, linha)));
            BaixaDocumento b;
            b.idFinanceiro = id;
            b.data = a.dataBaixa;
            for (const auto& [coluna, campo] : kColunasBaixa)
                b.colunas.emplace_back(QLatin1String(coluna), QVariant::fromValue(valorBl(mt, linha, campo).rounded(2)));
            // The run's own statement rule, by the payment form the document had.
            if (e->second.gravaDataExtrato == 2 || e->second.gravaDataExtrato == 3) {
                b.modoExtrato = BaixaDocumento::Extrato::Informado;
                b.extrato = DataExtratoBaixa(e->second.gravaDataExtrato, a.dataBaixa, e->second.idConta != 0, e->second.diasFloating);
            } else {
                b.modoExtrato = BaixaDocumento::Extrato::Mantido;
            }
            if (a.gerarMovimentoConta && res.idMovConta != 0)
                b.colunas.emplace_back(QStringLiteral("ID_MOV_CONTA"), res.idMovConta);
            if (a.contaAlterada)
                b.colunas.emplace_back(QStringLiteral("ID_CONTA"), *a.contaAlterada);
            if (a.gerarFinanceiro)
                b.colunas.emplace_back(QStringLiteral("ID_DOC_ORIGEM"), res.idFinanceiroGerado);
            if (a.formaPagto)
                b.colunas.emplace_back(QStringLiteral("ID_TP_PAGTO"), *a.formaPagto);
            ResultadoBaixa feita;
            try {
                // Only while still open: a document another workstation settled
                // meanwhile stops the run, and nothing of it stays.
                feita = GravaBaixaDocumento(tr, b);
            } catch (const platform::db::DatabaseError& erro) {
                if (!erro.isUpdateConflict())
                    throw;
            }
            if (!feita.baixado)
                throw BaixaLoteRecusada(QStringLiteral("O documento %1 já foi baixado ou está sendo alterado em outra estação. "
                                                       "Nenhuma baixa foi feita.")
                                            .arg(documentoDaLinha(mt, linha)));
            // A document whose commission postings were paid keeps them and is
            // settled anyway.
            if (feita.comissaoPaga)
                res.comissoesPagas << documentoDaLinha(mt, linha);
            res.baixados << id;
            res.valoresBaixados[id] = valorBl(mt, linha, "vlbaixa").rounded(2);
        }
    }

    if (a.algumaAlteracao()) {
        const int colOperacao = colunaBl(mt, "id_nf_comercio");
        for (size_t k = 0; k < linhas.size(); ++k) {
            const int id = ids[int(k)];
            if (a.formaPagto || a.situacaoCobranca) {
                QStringList sets;
                Params p;
                if (a.formaPagto) {
                    sets << QStringLiteral("ID_TP_PAGTO = :forma_pagto");
                    p.push_back({QStringLiteral("forma_pagto"), *a.formaPagto});
                }
                if (a.situacaoCobranca) {
                    sets << QStringLiteral("ID_SITUACAO_COBRANCA = :situacao") << QStringLiteral("DT_SITUACAO_COBRANCA = :data");
                    p.push_back({QStringLiteral("situacao"), *a.situacaoCobranca});
                    p.push_back({QStringLiteral("data"), a.dataSituacao.isValid() ? QVariant(a.dataSituacao) : QVariant()});
                }
                p.push_back({QStringLiteral("id"), id});
                platform::db::exec(tr, QStringLiteral("update mov_financeiro set ") + sets.join(QStringLiteral(", "))
                                           + QStringLiteral(" where id_financeiro = :id"),
                                   p);
            }
            const int operacao = mt.valueAt(linhas[k], colOperacao).toInt();
            if (a.alterarVolumes && operacao > 0)
                platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set ds_numero = :volumes where id_nf_comercio = :id"),
                                   {{"volumes", a.volumes.trimmed()}, {"id", operacao}});
            res.alterados << id;
        }
    }
    return res;
}

// --- bordereau -------------------------------------------------------------------------------------

std::vector<LinhaBordero> LinhasBordero(Transaction& tr, const QList<int>& ids, const std::map<int, Decimal>& valores)
{
    std::map<int, LinhaBordero> porId;
    for (const QString& bloco : BlocosListaID(ids))
        for (Rows r = platform::db::open(tr, QStringLiteral("select mf.id_financeiro, pe.nm_pesquisa, mf.no_documento,"
                                                            " mf.no_doc_cobranca, mf.dt_emissao, mf.dt_vencto, mf.vl_baixa,"
                                                            " mf.ds_historico from mov_financeiro mf"
                                                            " inner join cad_pessoa pe on pe.id_pessoa = mf.id_pessoa"
                                                            " where mf.id_financeiro in (%1)")
                                                 .arg(bloco));
             !r.eof(); r.next()) {
            LinhaBordero l;
            l.idFinanceiro = r[0].asInteger();
            l.pessoa = r[1].asString().trimmed();
            l.documento = r[2].asString().trimmed();
            l.docCobranca = r[3].asString().trimmed();
            l.emissao = r[4].isNull() ? QDate() : r[4].asDate();
            l.vencimento = r[5].isNull() ? QDate() : r[5].asDate();
            const auto doRun = valores.find(l.idFinanceiro);
            l.valor = doRun != valores.end() ? doRun->second : r[6].isNull() ? Decimal() : r[6].asDecimal();
            l.historico = r[7].asString().trimmed();
            porId[l.idFinanceiro] = l;
        }
    // In the run's order.
    std::vector<LinhaBordero> linhas;
    for (int id : ids)
        if (auto i = porId.find(id); i != porId.end())
            linhas.push_back(i->second);
    return linhas;
}

ContaBordero DadosContaBordero(Transaction& tr, int idConta)
{
    ContaBordero c;
    Rows r = platform::db::firstRow(tr, QStringLiteral("select cd_conta, dv_conta, dv_agencia, cd_agencia from cad_conta"
                                                       " where id_conta = :id"),
                                    {{"id", idConta}});
    if (r.eof())
        return c;
    c.agencia = r[3].asString().trimmed() + r[2].asString().trimmed();
    c.conta = r[0].asString().trimmed() + QLatin1Char('-') + r[1].asString().trimmed();
    return c;
}

DadosBordero MontaDadosBordero(int tipoMovimento, const std::vector<LinhaBordero>& linhas)
{
    DadosBordero d;
    const bool pagamento = tipoMovimento == 1;
    d.titulo = pagamento ? QStringLiteral("Borderô de Pagamento") : QStringLiteral("Borderô de Recebimento");
    d.pessoa = pagamento ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente");
    d.responsavel = pagamento ? QStringLiteral("Pagamento Autorizado por:") : QStringLiteral("Recebimento Confirmado por:");
    d.linhas = linhas;
    return d;
}

namespace {
ImpressaoBordero& impressaoBordero()
{
    static ImpressaoBordero impressao;
    return impressao;
}
}  // namespace

void InstalaImpressaoBordero(ImpressaoBordero impressao) { impressaoBordero() = std::move(impressao); }

void ImprimeBorderoPagtoRecebto(const DadosBordero& dados)
{
    if (!impressaoBordero()) {
        platform::ui::showWarning(QStringLiteral("A impressão do borderô não está disponível."));
        return;
    }
    impressaoBordero()(dados);
}

}  // namespace finance
