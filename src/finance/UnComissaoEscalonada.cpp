#include "finance/UnComissaoEscalonada.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"

#include <QDateTime>
#include <algorithm>
#include <map>
#include <set>

namespace finance {

using platform::db::Database;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::db::stream;

namespace {

const Decimal kCentavoFaixa = Decimal::fromUnits(Decimal::scale / 100);

std::vector<FaixaEscalonamento> leFaixasEscalonamento(Transaction& tr, int idTabela)
{
    std::vector<FaixaEscalonamento> faixas;
    for (Rows r = open(tr,
                       QStringLiteral("select tcf.id_comissao_escalonamento_faix, tcf.vl_faixa_valor, tcf.vl_faixa_valor_final, "
                                      "tcf.vl_tamanho_faixa, tcf.po_comissao from tab_comissao_escalonamento_faix tcf "
                                      "where tcf.id_comissao_escalonamento = :t order by tcf.vl_faixa_valor_final, "
                                      "tcf.id_comissao_escalonamento_faix"),
                       {{"t", idTabela}});
         !r.eof(); r.next())
        faixas.push_back({r[0].asInteger(), r[1].asDecimal(), r[2].asDecimal(), r[3].asDecimal(), r[4].asDecimal()});
    return faixas;
}

// The counts and values of one person's month.
struct AcumuladoEscalonado {
    int quantidade = 0;
    Decimal valor;
    void soma(Decimal v)
    {
        ++quantidade;
        valor += v;
    }
};

struct PessoaMesEscalonada {
    AcumuladoEscalonado emitidos, cancelados, devolvidos, devCanceladas;
};

struct DocumentoMesEscalonado {
    std::vector<int> pessoas;  // distinct, in the order of the five slots
    Decimal valor;
    bool pagar = false, descontar = false;
    int situacao = 0;
    QDateTime cancelamento;
    QDate emissao;
};

QString sqlDocumentosEscalonados(const char* condicaoData)
{
    return QStringLiteral(
               "select mc.id_vendedor, mc.id_vendedor2, mc.id_vendedor3, mc.id_vendedor4, mc.id_vendedor5, mc.id_st_nf, "
               "mc.dt_emissao, mc.dh_cancel_nfe, "
               "Coalesce(mc.vl_produtos, 0) - Coalesce(mc.vl_desc1, 0) - Coalesce(mc.vl_desc2, 0) - Coalesce(mc.vl_icms, 0), "
               "tno.st_comissao_pagar, tno.st_descontar_comissao "
               "from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
               "where %1 and mc.id_st_nf in (3,4,5) and tno.id_sugerir_comissao = 7 "
               "and ((tno.st_comissao_pagar = 'S') or (tno.st_descontar_comissao = 'S'))")
        .arg(QLatin1String(condicaoData));
}

DocumentoMesEscalonado leDocumentoEscalonado(Rows& r)
{
    DocumentoMesEscalonado d;
    for (int i = 0; i < 5; ++i) {
        const int p = r[i].asInteger();
        if (p != 0 && std::find(d.pessoas.begin(), d.pessoas.end(), p) == d.pessoas.end())
            d.pessoas.push_back(p);
    }
    d.situacao = r[5].asInteger();
    d.emissao = r[6].asDate();
    if (!r[7].isNull())
        d.cancelamento = r[7].asDateTime();
    d.valor = r[8].asDecimal();
    d.pagar = r[9].asString().trimmed() == QLatin1String("S");
    d.descontar = r[10].asString().trimmed() == QLatin1String("S");
    return d;
}

}  // namespace

Decimal FimUltimaFaixa() { return Decimal::fromUnits(kFimUltimaFaixaCentavos * (Decimal::scale / 100)); }

std::vector<FaixaEscalonamento> EncadeiaFaixas(std::vector<FaixaEscalonamento> faixas)
{
    std::stable_sort(faixas.begin(), faixas.end(), [](const auto& a, const auto& b) { return a.fim < b.fim; });
    for (std::size_t i = 0; i < faixas.size(); ++i) {
        faixas[i].inicio = i == 0 ? kCentavoFaixa : faixas[i - 1].fim + kCentavoFaixa;
        faixas[i].tamanho = faixas[i].fim - faixas[i].inicio + kCentavoFaixa;
    }
    return faixas;
}

void RecalculaFaixasEscalonamento(Transaction& tr, int idTabela)
{
    for (const FaixaEscalonamento& f : EncadeiaFaixas(leFaixasEscalonamento(tr, idTabela)))
        exec(tr,
             QStringLiteral("update TAB_COMISSAO_ESCALONAMENTO_FAIX set VL_FAIXA_VALOR = :inicio, VL_TAMANHO_FAIXA = :tamanho "
                            "where ID_COMISSAO_ESCALONAMENTO_FAIX = :id"),
             {{"inicio", dec(f.inicio)}, {"tamanho", dec(f.tamanho)}, {"id", f.id}});
}

void RecalculaFaixasEscalonamento(Database& db, int idTabela)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    RecalculaFaixasEscalonamento(tr, idTabela);
    tr.commit();
}

void RecusaFaixaRepetida(Transaction& tr, int idTabela, int idFaixa, Decimal fim)
{
    if (platform::db::exists(tr,
                             QStringLiteral("select 1 from tab_comissao_escalonamento_faix where id_comissao_escalonamento = :t "
                                            "and vl_faixa_valor_final = :fim and id_comissao_escalonamento_faix <> :id"),
                             {{"t", idTabela}, {"fim", dec(fim)}, {"id", idFaixa}}))
        platform::ui::refuse(QStringLiteral("Já existe uma faixa com o valor final %1 nesta tabela de escalonamento.")
                                 .arg(fim.toBrazilian(2)),
                             platform::ui::Icon::Error);
}

std::vector<FatiaComissaoEscalonada> DistribuiBase(Decimal base, const std::vector<FaixaEscalonamento>& faixas)
{
    std::vector<FatiaComissaoEscalonada> fatias;
    Decimal resta = base;
    for (const FaixaEscalonamento& f : faixas) {
        const Decimal venda = std::min(f.tamanho, std::max(resta, Decimal(0)));
        resta -= f.tamanho;
        if (venda <= Decimal(0))
            continue;
        fatias.push_back({f.inicio, f.fim, f.tamanho, f.percentual, venda,
                          shared::proportionRoundedHalfUp(venda, f.percentual, Decimal(100), 2)});
    }
    return fatias;
}

ResultadoComissaoMes GeraComissaoEscalonadaMes(Database& db, int mes, int ano)
{
    const QDate inicio(ano, mes, 1);
    if (!inicio.isValid())
        platform::ui::refuse(QStringLiteral("Informe um mês e um ano válidos."));
    const QDate fim = inicio.addMonths(1);
    const auto noMes = [&](const QDate& d) { return d.isValid() && d >= inicio && d < fim; };

    Transaction tr(&db, Transaction::EndAction::Rollback);
    std::vector<int> ordem;  // persons in the order they were met
    std::map<int, PessoaMesEscalonada> pessoas;
    const auto registra = [&](const DocumentoMesEscalonado& d) {
        for (int p : d.pessoas)
            if (pessoas.emplace(p, PessoaMesEscalonada{}).second)
                ordem.push_back(p);
    };

    // Documents issued in the month: sales and returns, unless they were
    // cancelled in the same month.
    const platform::db::Params periodo = {{"ini", QDateTime(inicio, QTime(0, 0))}, {"fim", QDateTime(fim, QTime(0, 0))}};
    const platform::db::Params periodoData = {{"ini", inicio}, {"fim", fim}};
    for (Rows r = stream(tr, sqlDocumentosEscalonados("mc.dt_emissao >= :ini and mc.dt_emissao < :fim"), periodoData); !r.eof();
         r.next()) {
        const DocumentoMesEscalonado d = leDocumentoEscalonado(r);
        registra(d);
        if (d.cancelamento.isValid() && noMes(d.cancelamento.date()))
            continue;
        for (int p : d.pessoas) {
            if (d.pagar)
                pessoas[p].emitidos.soma(d.valor);
            if (d.descontar)
                pessoas[p].devolvidos.soma(d.valor);
        }
    }
    // Documents cancelled in the month that were issued in an earlier one.
    for (Rows r = stream(tr, sqlDocumentosEscalonados("mc.dh_cancel_nfe >= :ini and mc.dh_cancel_nfe < :fim"), periodo); !r.eof();
         r.next()) {
        const DocumentoMesEscalonado d = leDocumentoEscalonado(r);
        registra(d);
        if (d.situacao != 4 || noMes(d.emissao))
            continue;
        for (int p : d.pessoas) {
            if (d.pagar)
                pessoas[p].cancelados.soma(d.valor);
            if (d.descontar)
                pessoas[p].devCanceladas.soma(d.valor);
        }
    }

    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Obtendo dados... ..."),
                         QStringLiteral("Aguarde o processamento..."), 0, int(ordem.size()));
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;

    exec(tr, QStringLiteral("delete from MOV_COMISSAO_ESCALONAMENTO where NO_ANO_COMPETENCIA = :ano and NO_MES_COMPETENCIA = :mes"),
         {{"ano", ano}, {"mes", mes}});

    std::map<int, std::vector<FaixaEscalonamento>> tabelas;
    ResultadoComissaoMes resultado;
    for (int idPessoa : ordem) {
        const PessoaMesEscalonada& m = pessoas[idPessoa];
        const int tabela = platform::db::scalarOr<int>(
            tr, QStringLiteral("select Coalesce(ID_COMISSAO_ESCALONAMENTO, 0) from cad_pessoa where id_pessoa = :p"),
            {{"p", idPessoa}}, 0);
        const int validos = m.emitidos.quantidade - m.cancelados.quantidade - m.devolvidos.quantidade
                            + m.devCanceladas.quantidade;
        const Decimal base = m.emitidos.valor - m.cancelados.valor - m.devolvidos.valor + m.devCanceladas.valor;
        const Decimal ticket = validos == 0 ? Decimal(0) : shared::proportionRoundedHalfUp(base, Decimal(1), Decimal(validos), 2);

        std::vector<FatiaComissaoEscalonada> fatias;
        if (tabela != 0) {
            auto it = tabelas.find(tabela);
            if (it == tabelas.end())
                it = tabelas.emplace(tabela, leFaixasEscalonamento(tr, tabela)).first;
            fatias = DistribuiBase(base, it->second);
        }
        Decimal total;
        for (const auto& f : fatias)
            total += f.comissao;
        // The average is left empty when there is no base to divide by.
        const QVariant media = base.isZero()
                                   ? QVariant()
                                   : dec(shared::proportionRoundedHalfUp(total, Decimal(100), base, 2));

        const qint64 id = platform::db::nextKey(tr, QStringLiteral("GEN_MOV_COMISSAO_ESCALON_ID"));
        exec(tr,
             QStringLiteral(
                 "insert into MOV_COMISSAO_ESCALONAMENTO (ID_MOV_COMISSAO_ESCALONAMENTO, NO_ANO_COMPETENCIA, NO_MES_COMPETENCIA, "
                 "ID_COMISSIONADO, ID_TABELA_COMISSAO_ESCALONAMENT, QT_DOC_EMITIDOS, VL_TOTAL_OPERACOES, QT_DOC_CANCELADOS, "
                 "VL_TOTAL_CANCELAMENTOS, QT_DOC_DEVOLVIDOS, VL_TOTAL_DEVOLUCOES, QT_DOC_DEV_CANCELADAS, VL_TOTAL_DEV_CANCELADAS, "
                 "QT_DOC_VALIDOS, VL_BASE_COMISSAO, VL_TICKET_MEDIO, VL_TOTAL_COMISSAO, PO_COMISSAO_MEDIA) values (:id, :ano, "
                 ":mes, :pessoa, :tabela, :qe, :ve, :qc, :vc, :qd, :vd, :qdc, :vdc, :qv, :base, :ticket, :total, :media)"),
             {{"id", id},
              {"ano", ano},
              {"mes", mes},
              {"pessoa", idPessoa},
              {"tabela", tabela != 0 ? QVariant(tabela) : QVariant()},
              {"qe", m.emitidos.quantidade},
              {"ve", dec(m.emitidos.valor)},
              {"qc", m.cancelados.quantidade},
              {"vc", dec(m.cancelados.valor)},
              {"qd", m.devolvidos.quantidade},
              {"vd", dec(m.devolvidos.valor)},
              {"qdc", m.devCanceladas.quantidade},
              {"vdc", dec(m.devCanceladas.valor)},
              {"qv", validos},
              {"base", dec(base)},
              {"ticket", dec(ticket)},
              {"total", dec(total)},
              {"media", media}});
        for (const auto& f : fatias)
            exec(tr,
                 QStringLiteral("insert into MOV_COMISSAO_ESCALONAMENTO_VAL (ID_COMISSAO_ESCALONAMENTO_VAL, "
                                "ID_MOV_COMISSAO_ESCALONAMENTO, VL_INICIO_FAIXA, VL_FINAL_FAIXA, VL_TAMANHO_FAIXA, PO_COMISSAO, "
                                "VL_TOTAL_VENDA, VL_COMISSAO) values (:id, :mov, :inicio, :fim, :tamanho, :po, :venda, :comissao)"),
                 {{"id", platform::db::nextKey(tr, QStringLiteral("GEN_MOV_COMISSAO_ESCALON_VAL_ID"))},
                  {"mov", id},
                  {"inicio", dec(f.inicio)},
                  {"fim", dec(f.fim)},
                  {"tamanho", dec(f.tamanho)},
                  {"po", dec(f.percentual)},
                  {"venda", dec(f.venda)},
                  {"comissao", dec(f.comissao)}});
        ++resultado.comissionados;
        IncrementaProgressoGeral();
    }
    tr.commit();
    return resultado;
}

int ExcluiComissaoEscalonadaMes(Database& db, int mes, int ano)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    const int n = exec(tr,
                       QStringLiteral("delete from MOV_COMISSAO_ESCALONAMENTO where NO_ANO_COMPETENCIA = :ano and "
                                      "NO_MES_COMPETENCIA = :mes"),
                       {{"ano", ano}, {"mes", mes}});
    tr.commit();
    return n;
}

QString SqlPesquisaComissaoEscalonadaMes(int mes, int ano)
{
    QString sql = QStringLiteral("select * from MOV_COMISSAO_ESCALONAMENTO where 0=0");
    if (mes > 0)
        sql += QStringLiteral(" and NO_MES_COMPETENCIA = ") + QString::number(mes);
    if (ano > 0)
        sql += QStringLiteral(" and NO_ANO_COMPETENCIA = ") + QString::number(ano);
    return sql + QStringLiteral(" order by NO_ANO_COMPETENCIA desc, NO_MES_COMPETENCIA desc");
}

QString SqlFaixasComissaoMes()
{
    return QStringLiteral("select mcev.id_comissao_escalonamento_val, mcev.vl_inicio_faixa, mcev.vl_final_faixa, "
                          "mcev.vl_tamanho_faixa, mcev.vl_total_venda, mcev.po_comissao, mcev.vl_comissao "
                          "from mov_comissao_escalonamento_val mcev where mcev.id_mov_comissao_escalonamento = "
                          ":idComissaoEscalonamento order by mcev.vl_final_faixa");
}

}  // namespace finance

namespace finance {

QString SqlFaixasTabelaEscalonamento()
{
    return QStringLiteral("select tcef.id_comissao_escalonamento_faix, tcef.vl_faixa_valor, tcef.vl_faixa_valor_final, "
                          "tcef.vl_tamanho_faixa, tcef.po_comissao from tab_comissao_escalonamento_faix tcef "
                          "where tcef.id_comissao_escalonamento = :idComissaoEscalonamento order by tcef.vl_faixa_valor asc");
}

QString SqlFaixasDaTabela(int idTabela)
{
    return QStringLiteral("select * from TAB_COMISSAO_ESCALONAMENTO_FAIX where ID_COMISSAO_ESCALONAMENTO = %1 "
                          "order by VL_FAIXA_VALOR_FINAL")
        .arg(idTabela);
}

}  // namespace finance

namespace finance {

QString NomeComissionadoEscalonado(Transaction& tr, int idPessoa)
{
    if (idPessoa == 0)
        return {};
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :p"),
                                           {{"p", idPessoa}}, QString());
}

QString NomeTabelaEscalonamento(Transaction& tr, int idTabela)
{
    if (idTabela == 0)
        return {};
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select ds_comissao_escalonamento from tab_comissao_escalonamento where id_comissao_escalonamento = :t"),
        {{"t", idTabela}}, QString());
}

}  // namespace finance
