#include "commercial/UnPlanilhaOrdensCarregamento.h"

#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"

namespace commercial {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

QList<LinhaOrdemCarregamento> LinhasOrdensCarregamento(const FiltroOrdensCarregamento& f)
{
    QString sql = QStringLiteral(
        "select oc.dt_emissao, oc.hr_emissao, oc.nr_ordem_carregamento, v.ds_placa_veiculo, mot.nm_pesquisa, mc.nr_nota_fiscal,"
        " tco.ds_classe_operacao, mci.qt_produto, mci.nm_produto, cp.peso_bruto, su.nm_acesso, oc.nm_responsavel"
        " from mov_ordem_carregamento oc"
        " inner join mov_nf_comercio_item mci on (mci.id_ordem_carregamento = oc.id_ordem_carregamento)"
        " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
        " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
        " left join cad_veiculo v on (v.id_veiculo = oc.id_veiculo)"
        " left join cad_pessoa mot on (mot.id_pessoa = oc.id_condutor)"
        " left join sis_usuario su on (su.id_usuario = oc.id_operador)"
        " where oc.dt_emissao between :inicial and :final");
    Params p{{QStringLiteral("inicial"), f.inicial}, {QStringLiteral("final"), f.final}};
    const auto igual = [&](int valor, const char* coluna, const char* nome) {
        if (valor == 0)
            return;
        sql += QStringLiteral(" and %1 = :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.push_back({QLatin1String(nome), valor});
    };
    igual(f.veiculo, "oc.id_veiculo", "veiculo");
    igual(f.motorista, "oc.id_condutor", "motorista");
    igual(f.produto, "mci.id_produto", "produto");
    sql += QStringLiteral(" order by oc.dt_emissao, oc.nr_ordem_carregamento, mci.id_nf_comercio_item");
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<LinhaOrdemCarregamento> out;
    for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
        LinhaOrdemCarregamento l;
        l.emissao = r[0].isNull() ? QDate() : r[0].asDate();
        if (!r[1].isNull())
            l.hora = r[1].value().toTime();
        l.numero = r[2].asString().trimmed();
        l.placa = r[3].asString().trimmed();
        l.motorista = r[4].asString().trimmed();
        l.documento = r[5].asString().trimmed();
        l.classe = r[6].asString().trimmed();
        l.quantidade = r[7].isNull() ? Decimal() : r[7].asDecimal();
        l.produto = r[8].asString().trimmed();
        l.peso = l.quantidade * (r[9].isNull() ? Decimal() : r[9].asDecimal());
        l.expedicao = r[10].asString().trimmed();
        l.responsavel = r[11].asString().trimmed();
        out.append(l);
    }
    return out;
}

QString NomeAbaPlanilha(const QString& nome)
{
    QString s;
    for (QChar c : nome.trimmed())
        s += QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 32 ? QLatin1Char('_') : c;
    while (s.startsWith(QLatin1Char('\'')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char('\'')))
        s.chop(1);
    s = s.left(31);
    return s.isEmpty() ? QStringLiteral("Plan1") : s;
}

SheetPlan PlanilhaOrdensCarregamento(const QList<LinhaOrdemCarregamento>& linhas, const QString& mascaraQuantidade,
                                     const std::function<void()>& passo)
{
    SheetPlan s;
    CellFormat titulo, texto, data, quantidade, peso;
    for (CellFormat* f : {&titulo, &texto, &data, &quantidade, &peso})
        f->fontName = QStringLiteral("Calibri");
    titulo.bold = true;
    data.numberFormat = QStringLiteral("dd/mm/yyyy");
    quantidade.numberFormat = platform::workbook::numberFormatCode(mascaraQuantidade);
    peso.numberFormat = QStringLiteral("#,##0;\\(#,##0\\)");
    const char* titulos[] = {"Emissão", "Hora", "Nº OC", "Veículo", "Motorista", "Documento", "Motivo", "Qtde", "Nome do Produto",
                             "Peso (kg)", "Expedição", "Carregamento"};
    for (int c = 0; c < 12; ++c)
        s.text(1, c + 1, QString::fromUtf8(titulos[c]), titulo);
    int n = 2;
    for (const LinhaOrdemCarregamento& l : linhas) {
        if (passo)
            passo();
        if (l.emissao.isValid())
            s.date(n, 1, l.emissao, data);
        s.text(n, 2, l.hora.isValid() ? l.hora.toString(QStringLiteral("hh:mm:ss")) : QString(), texto);
        s.text(n, 3, l.numero, texto);
        s.text(n, 4, l.placa, texto);
        s.text(n, 5, l.motorista, texto);
        s.text(n, 6, l.documento, texto);
        s.text(n, 7, l.classe, texto);
        s.number(n, 8, l.quantidade, quantidade);
        s.text(n, 9, l.produto, texto);
        s.number(n, 10, l.peso, peso);
        s.text(n, 11, l.expedicao, texto);
        s.text(n, 12, l.responsavel, texto);
        ++n;
    }
    return s;
}

QList<OpcaoOrdemCarregamento> VeiculosOrdemCarregamento()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<OpcaoOrdemCarregamento> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_veiculo, ds_placa_veiculo from cad_veiculo order by ds_placa_veiculo"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

QList<OpcaoOrdemCarregamento> MotoristasOrdemCarregamento()
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    QList<OpcaoOrdemCarregamento> out;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_pessoa, nm_pesquisa from cad_pessoa where ct_outros = 'S'"
                                                          " order by nm_pesquisa"));
         !r.eof(); r.next())
        out.append({r[0].asInteger(), r[1].asString().trimmed()});
    return out;
}

}  // namespace commercial
