#include "accounting/UnLancamentosContabeis.h"
#include "shared/UnProgressoGeral.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shared/UnValoresTarefa.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace accounting {

using platform::Decimal;
using platform::ui::Icon;

namespace {

// The accounting items and the amount each one carries.
enum Item {
    Desconto = 1, Abatimento = 2, OutrasReducoes = 3, Outros = 9, MonetariaAtiva = 10, MonetariaPassiva = 11,
    Multa = 12, Juros = 13, OutrosAcrescimos = 14, CambialAtiva = 15, CambialPassiva = 16
};

LinhaLancamento linhaBase(const MovimentoContabil& m)
{
    LinhaLancamento l;
    l.data = m.dtExtrato;
    l.empresaContabil = m.empresaContabil;
    return l;
}

QString primeiroPreenchido(const QString& a, const QString& b) { return a.trimmed().isEmpty() ? b.trimmed() : a.trimmed(); }

void linhaItem(std::vector<LinhaLancamento>& saida, const MovimentoContabil& m, const ContasItensContabeis& itens,
               int item, const Decimal& valor, bool acrescimo)
{
    ContaItemContabil conta;
    if (auto it = itens.find({m.idEmpresa, item}); it != itens.end())
        conta = it->second;
    const bool pagamento = m.tipo == 1;
    LinhaLancamento l = linhaBase(m);
    if (acrescimo) {
        l.debito = pagamento ? conta.pagto : m.contaDestino;
        l.credito = pagamento ? m.contaDestino : conta.recebto;
        l.valor = valor;
    } else {
        // Reductions credit the item's receipt account on both sides.
        l.debito = pagamento ? m.contaDestino : conta.recebto;
        l.credito = pagamento ? conta.recebto : m.contaDestino;
        l.valor = valor.abs();
    }
    l.historico = conta.descricao + QStringLiteral(" (ID ") + IdLancamento(m.idFinanceiro) + QLatin1Char(')');
    saida.push_back(l);
}

}  // namespace

QString IdLancamento(qint64 id)
{
    QString digitos = QString::number(id < 0 ? -id : id);
    for (int i = int(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return id < 0 ? QLatin1Char('-') + digitos : digitos;
}

std::vector<LinhaLancamento> MontaLancamentosContabeis(const std::vector<MovimentoContabil>& movimentos,
                                                       const ContasItensContabeis& itens)
{
    std::vector<LinhaLancamento> saida;
    for (const MovimentoContabil& m : movimentos) {
        if (m.transferencia) {
            // One row per transfer between two accounts of one holder, from
            // its outgoing side.
            if (m.titularOrigem != m.titularDestino || m.tipo != 1)
                continue;
            LinhaLancamento l = linhaBase(m);
            l.debito = m.contaOrigem.trimmed();
            l.credito = m.contaDestino.trimmed();
            l.valor = m.vlBaixa;
            l.historico = m.dsHistorico.trimmed() + QStringLiteral(" (ID ") + IdLancamento(m.idFinanceiro)
                + QStringLiteral(" p/ ") + IdLancamento(m.idDocOrigem) + QLatin1Char(')');
            saida.push_back(l);
            continue;
        }
        if (m.tipo != 1 && m.tipo != 2)
            continue;
        LinhaLancamento l = linhaBase(m);
        if (m.tipo == 1) {
            l.debito = primeiroPreenchido(m.contaMotivo, m.contaFornecedor);
            l.credito = m.contaDestino.trimmed();
        } else {
            l.debito = m.contaDestino.trimmed();
            l.credito = primeiroPreenchido(m.contaMotivo, m.contaCliente);
        }
        l.valor = m.vlDocumento - m.retencoes;
        l.historico = QStringLiteral(" Doc ") + m.noDocumento + QStringLiteral(" - ") + m.nmPessoa.trimmed()
            + QStringLiteral(" - ") + m.dsHistorico.trimmed() + QStringLiteral(" (ID ") + IdLancamento(m.idFinanceiro)
            + QLatin1Char(')');
        saida.push_back(l);
        const Decimal zero;
        const std::pair<int, Decimal> acrescimos[] = {
            {Outros, m.vlOutros},
            {Multa, m.vlMulta},
            {Juros, m.vlJuros},
            {OutrosAcrescimos, m.vlOutrosAcrescimos},
            {MonetariaAtiva, m.vlMonetaria > zero ? m.vlMonetaria : zero},
            {CambialAtiva, m.vlVariacaoCambial > zero ? m.vlVariacaoCambial : zero},
        };
        for (const auto& [item, valor] : acrescimos)
            if (!valor.isZero())
                linhaItem(saida, m, itens, item, valor, true);
        const std::pair<int, Decimal> reducoes[] = {
            {Desconto, m.vlDesconto},
            {Abatimento, m.vlAbatimento},
            {OutrasReducoes, m.vlOutrasReducoes},
            {MonetariaPassiva, m.vlMonetaria < zero ? m.vlMonetaria : zero},
            {CambialPassiva, m.vlVariacaoCambial < zero ? m.vlVariacaoCambial : zero},
        };
        for (const auto& [item, valor] : reducoes)
            if (!valor.isZero())
                linhaItem(saida, m, itens, item, valor, false);
    }
    return saida;
}

void ValidaContaCorrenteContabil(int idConta)
{
    if (idConta <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Conta Corrente"), Icon::Error);
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::Rows r = platform::db::firstRow(
        tr, QStringLiteral("select cc.cd_conta_contabil, emp.ct_empresa, emp.cd_empresa_sistema_contabil"
                           " from cad_conta cc left join cad_pessoa emp on emp.id_pessoa = cc.id_titular"
                           " where cc.id_conta = :conta"),
        {{"conta", idConta}});
    if (r.eof() || r[1].asString().trimmed() != QStringLiteral("S"))
        platform::ui::refuse(QStringLiteral("O titular da Conta Corrente deve ser da categoria Nossa Zodurad"), Icon::Error);
    if (r[0].asString().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a Conta Contábil no cadastro desta Conta Corrente (Contas Correntes > Contas "
                                            "Correntes, aba \"1.Dados Gerais\", campo \"Conta Contábil\")"),
                             Icon::Error);
    if (r[2].asString().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o Código da Zodurad no Sistema Contábil no cadastro desta Nossa Zodurad "
                                            "(Pessoas, aba \"3.Dados Específicos\", quadro \"(3E) Nossa empresa\", campo "
                                            "\"Código da Zodurad no Sistema Contábil\")"),
                             Icon::Error);
}

QDate MesLancamentos(const QString& mesAno)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forma.match(mesAno);
    const QDate dia = m.hasMatch() ? QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1) : QDate();
    if (!dia.isValid() || dia.year() < 1900)
        platform::ui::refuse(QStringLiteral("Informe um Mês/Ano válido (mm/aaaa)"), Icon::Error);
    return dia;
}

QString NomePlanilhaLancamentos(const QString& mesAno, const QString& nomeConta)
{
    QString mes = mesAno.trimmed();
    mes.replace(QLatin1Char('/'), QLatin1Char('-'));
    return RemoveCaracteresArquivo(QStringLiteral("Lançamentos Contábeis ") + mes + QStringLiteral(" - ") + nomeConta);
}

QString CaminhoPlanilhaLancamentos(const QString& nome)
{
    QString limpo = RemoveCaracteresArquivo(nome.trimmed());
    limpo.remove(QStringLiteral(".."));
    limpo.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
    limpo = limpo.trimmed();
    if (limpo.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o Nome da Planilha"), Icon::Error);
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Contabilidade"));
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + pasta).toStdString());
    return platform::joinPath(pasta, limpo + QStringLiteral(".xlsx"));
}

std::vector<MovimentoContabil> LeMovimentosContabeis(int idConta, const QDate& mes)
{
    auto& tr = shared::mainConnection().IBTransaction;
    std::vector<MovimentoContabil> saida;
    const QString sql = QStringLiteral(
        "select mf.id_financeiro, mf.id_tp_mov_financ, mf.id_empresa, mf.id_doc_origem, mf.no_documento,"
        " cli.nm_pessoa, mf.ds_historico, mf.dt_extrato, mf.vl_documento, mf.vl_baixa,"
        " mf.vl_outros, mf.vl_multa, mf.vl_juros, mf.vl_outros_acrescimos, mf.vl_monetaria, mf.vl_variacao_cambial,"
        " mf.vl_desconto, mf.vl_abatimento, mf.vl_outras_reducoes,"
        " coalesce(mf.vl_iss_retido, 0) + coalesce(mf.vl_irrf, 0) + coalesce(mf.vl_pis_retido, 0)"
        "   + coalesce(mf.vl_cofins_retido, 0) + coalesce(mf.vl_cs_retido, 0) as vl_retencoes,"
        " tmf.ct_transferencia, cc.id_titular, cc_origem.id_titular, cc.cd_conta_contabil, cc_origem.cd_conta_contabil,"
        " emp.cd_empresa_sistema_contabil,"
        " (select first 1 cmc.cd_conta_contabil from cad_motivo_contabil cmc"
        "   where cmc.id_motivo_financ = mf.id_motivo_financ and cmc.id_empresa = mf.id_empresa),"
        " (select first 1 cpc.cd_conta_contabil_fornecedor from cad_pessoa_contabil cpc"
        "   where cpc.id_pessoa = mf.id_pessoa and cpc.id_empresa = mf.id_empresa),"
        " (select first 1 cpc.cd_conta_contabil_cliente from cad_pessoa_contabil cpc"
        "   where cpc.id_pessoa = mf.id_pessoa and cpc.id_empresa = mf.id_empresa)"
        " from mov_financeiro mf"
        " inner join tab_motivo_financ tmf on tmf.id_motivo_financ = mf.id_motivo_financ"
        " inner join cad_conta cc on cc.id_conta = mf.id_conta"
        " inner join cad_pessoa emp on emp.id_pessoa = cc.id_titular"
        " inner join cad_pessoa cli on cli.id_pessoa = mf.id_pessoa"
        " left join mov_financeiro mf_origem on mf_origem.id_financeiro = mf.id_doc_origem"
        " left join cad_conta cc_origem on cc_origem.id_conta = mf_origem.id_conta"
        " where mf.dt_baixa is not null and mf.dt_extrato between :inicio and :fim and mf.id_conta = :conta"
        " and mf.id_tp_mov_financ in (1, 2)"
        " order by mf.dt_extrato, mf.id_financeiro");
    for (platform::db::Rows r = platform::db::open(
             tr, sql, {{"inicio", mes}, {"fim", mes.addMonths(1).addDays(-1)}, {"conta", idConta}});
         !r.eof(); r.next()) {
        MovimentoContabil m;
        int c = 0;
        m.idFinanceiro = r[c++].asInteger();
        m.tipo = r[c++].asInteger();
        m.idEmpresa = r[c++].asInteger();
        m.idDocOrigem = r[c++].asInteger();
        m.noDocumento = r[c++].asString();
        m.nmPessoa = r[c++].asString();
        m.dsHistorico = r[c++].asString();
        m.dtExtrato = r[c++].asDate();
        for (Decimal* v : {&m.vlDocumento, &m.vlBaixa, &m.vlOutros, &m.vlMulta, &m.vlJuros, &m.vlOutrosAcrescimos,
                           &m.vlMonetaria, &m.vlVariacaoCambial, &m.vlDesconto, &m.vlAbatimento, &m.vlOutrasReducoes,
                           &m.retencoes})
            *v = r[c++].asDecimal();
        m.transferencia = r[c++].asString().trimmed() == QStringLiteral("S");
        m.titularDestino = r[c++].asInteger();
        m.titularOrigem = r[c++].asInteger();
        m.contaDestino = r[c++].asString().trimmed();
        m.contaOrigem = r[c++].asString().trimmed();
        m.empresaContabil = r[c++].asString().trimmed();
        m.contaMotivo = r[c++].asString().trimmed();
        m.contaFornecedor = r[c++].asString().trimmed();
        m.contaCliente = r[c++].asString().trimmed();
        saida.push_back(m);
    }
    return saida;
}

ContasItensContabeis LeContasItensContabeis(const std::vector<MovimentoContabil>& movimentos)
{
    auto& tr = shared::mainConnection().IBTransaction;
    QSet<int> empresas;
    for (const MovimentoContabil& m : movimentos)
        empresas.insert(m.idEmpresa);
    ContasItensContabeis itens;
    for (const int empresa : empresas)
        for (platform::db::Rows r = platform::db::open(
                 tr, QStringLiteral("select fic.id_informacao_contabil, fic.ds_informacao_contabil,"
                                    " (select first 1 e.cd_conta_contabil_pagto from cad_conta_contabil_especifica e"
                                    "   where e.id_informacao_contabil = fic.id_informacao_contabil and e.id_empresa = :empresa),"
                                    " (select first 1 e.cd_conta_contabil_recebto from cad_conta_contabil_especifica e"
                                    "   where e.id_informacao_contabil = fic.id_informacao_contabil and e.id_empresa = :empresa)"
                                    " from fix_informacao_contabil fic"),
                 {{"empresa", empresa}});
             !r.eof(); r.next())
            itens[{empresa, r[0].asInteger()}] = {r[2].asString().trimmed(), r[3].asString().trimmed(), r[1].asString().trimmed()};
    return itens;
}

void GravaPlanilhaLancamentos(const QString& caminho, const std::vector<LinhaLancamento>& linhas, const std::function<void()>& avanca)
{
    namespace wb = platform::workbook;
    wb::Writer w(caminho);
    wb::Sheet& s = w.addSheet();
    wb::CellFormat titulo;
    titulo.bold = true;
    titulo.fontName = QStringLiteral("Calibri");
    const QString titulos[] = {QStringLiteral("Data"), QStringLiteral("Cód. Conta Débito"), QStringLiteral("Cód. Conta Crédito"),
                               QStringLiteral("Valor"), QStringLiteral("Cód. Histórico"), QStringLiteral("Complemento Histórico"),
                               QStringLiteral("Inicia Lote"), QStringLiteral("Código Matriz/Filial")};
    for (int c = 0; c < 8; ++c)
        s.writeText(0, c, titulos[c], titulo);
    wb::CellFormat data;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    wb::CellFormat valor;
    valor.numberFormat = wb::maskFormatCode(QStringLiteral("#.##0,00;\\(#.##0,00\\)"));
    int linha = 1;
    for (const LinhaLancamento& l : linhas) {
        if (l.data.isValid())
            s.writeDate(linha, 0, l.data, data);
        s.writeText(linha, 1, l.debito);
        s.writeText(linha, 2, l.credito);
        s.writeDecimal(linha, 3, l.valor, valor);
        s.writeNumber(linha, 4, 1);
        s.writeText(linha, 5, l.historico);
        s.writeNumber(linha, 6, 1);
        s.writeText(linha, 7, l.empresaContabil);
        ++linha;
        if (avanca)
            avanca();
    }
    s.fitColumns();
    w.close();
}

QString FaltasLancamentosContabeis(int idConta, const QDate& mes)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const platform::db::Params p{{"inicio", mes}, {"fim", mes.addMonths(1).addDays(-1)}, {"conta", idConta}};
    QStringList faltas;
    // The titles settled in the month into the account whose payment form
    // wrote no statement date: the workbook goes by that date.
    QStringList formas;
    int semExtrato = 0;
    for (platform::db::Rows r = platform::db::open(
             tr,
             QStringLiteral("select coalesce(tp.ds_tp_pagto, '(sem forma de pagamento)'), count(*) from mov_financeiro mf"
                            " left join fix_tp_pagto tp on tp.id_tp_pagto = mf.id_tp_pagto"
                            " where mf.dt_baixa between :inicio and :fim and mf.id_conta = :conta and mf.dt_extrato is null"
                            " and mf.id_tp_mov_financ in (1, 2) group by 1 order by 1"),
             p);
         !r.eof(); r.next()) {
        formas << r[0].asString().trimmed();
        semExtrato += r[1].asInteger();
    }
    if (semExtrato > 0)
        faltas << QStringLiteral("%1 título(s) baixado(s) nesta conta no mês estão sem a data do extrato, pela qual esta planilha "
                                 "os busca: informe-a no título (Financeiro > Movimentos Financeiros, aba \"1. Dados Gerais\", campo \"Data "
                                 "Extrato\"); para as próximas baixas, escolha na forma de pagamento (%2) a \"Opção para "
                                 "preencher a data do extrato\" (Tabelas > Formas de Pagamento, aba \"1.Dados Gerais\").")
                      .arg(semExtrato)
                      .arg(formas.join(QStringLiteral(", ")));
    if (platform::db::exists(tr, QStringLiteral("select 1 from cad_conta where id_conta = :conta and id_titular is null"),
                             {{"conta", idConta}})
        && platform::db::exists(tr,
                                QStringLiteral("select 1 from mov_financeiro mf where mf.dt_extrato between :inicio and :fim"
                                               " and mf.id_conta = :conta and mf.dt_baixa is not null"
                                               " and mf.id_tp_mov_financ in (1, 2)"),
                                p))
        faltas << QStringLiteral("A conta corrente não tem titular (Contas Correntes > Contas Correntes, campo \"Titular da "
                                 "Conta\"), de que sai a empresa dos lançamentos.");
    return faltas.isEmpty() ? QString() : QStringLiteral("\n\n") + faltas.join(QStringLiteral("\n\n"));
}

QString GeraPlanilhaLancamentos(int idConta, const QString& mesAno, const QString& nome)
{
    ValidaContaCorrenteContabil(idConta);
    const QDate mes = MesLancamentos(mesAno);
    const QString caminho = CaminhoPlanilhaLancamentos(nome);
    const std::vector<MovimentoContabil> movimentos = LeMovimentosContabeis(idConta, mes);
    if (movimentos.empty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado!") + FaltasLancamentosContabeis(idConta, mes), Icon::Error);
    const std::vector<LinhaLancamento> linhas = MontaLancamentosContabeis(movimentos, LeContasItensContabeis(movimentos));
    // A workbook of the same name that cannot be replaced (a folder of that
    // name, a file the firm cannot write) keeps the old one and says so.
    const QFileInfo anterior(caminho);
    if (anterior.exists() && (!anterior.isFile() || !anterior.isWritable()))
        platform::ui::refuse(QStringLiteral("Não foi possivel deletar o arquivo ") + nome.trimmed()
                             + QStringLiteral("\rFeche este arquivo caso esteja em uso."));
    // The general progress window, a step a line, closed however the run ends.
    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando Planilha..."), QStringLiteral("Aguarde o processamento..."), 0,
                         int(linhas.size()));
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    try {
        GravaPlanilhaLancamentos(caminho, linhas, [] { IncrementaProgressoGeral(); });
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::refuse(QStringLiteral("Não foi possível criar o arquivo solicitado. Altere o nome da planilha e tente novamente."));
    }
    return caminho;
}

}  // namespace accounting
