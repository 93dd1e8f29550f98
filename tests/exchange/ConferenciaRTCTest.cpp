#include "support/ConferenciaRTC.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The reader of the reform's rules on documents typed here from the
// technical note's examples: a sound one passes, each broken value is named
// with its item and rule.

namespace {

using conferencia::confereDFeRTC;
using conferencia::confereNFeRTC;

// One item of 1,000.00 with IPI 50.00, ICMS 120.00, PIS 6.50 and COFINS
// 30.00, its IBS/CBS at 0.05 % + 0.05 % and 8.8 % over 843.50; `troca`
// replaces parts of the text.
QByteArray nfe(const QString& ano = QStringLiteral("2026"), const std::vector<std::pair<QString, QString>>& troca = {})
{
    QString x = QStringLiteral(
        "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe><ide><dhEmi>%1-12-29T10:00:00-03:00</dhEmi></ide>"
        "<det nItem=\"1\"><prod><vProd>1000.00</vProd><indTot>1</indTot></prod><imposto>"
        "<ICMS><ICMS00><vBC>1000.00</vBC><pICMS>12.00</pICMS><vICMS>120.00</vICMS></ICMS00></ICMS>"
        "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vIPI>50.00</vIPI></IPITrib></IPI>"
        "<PIS><PISAliq><vPIS>6.50</vPIS></PISAliq></PIS><COFINS><COFINSAliq><vCOFINS>30.00</vCOFINS></COFINSAliq></COFINS>"
        "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>843.50</vBC>"
        "<gIBSUF><pIBSUF>0.0500</pIBSUF><vIBSUF>0.42</vIBSUF></gIBSUF>"
        "<gIBSMun><pIBSMun>0.0500</pIBSMun><vIBSMun>0.42</vIBSMun></gIBSMun><vIBS>0.84</vIBS>"
        "<gCBS><pCBS>8.8000</pCBS><vCBS>74.23</vCBS></gCBS></gIBSCBS></IBSCBS></imposto><vItem>VITEM</vItem></det>"
        "<total><ICMSTot><vNF>1050.00</vNF></ICMSTot><IBSCBSTot><vBCIBSCBS>843.50</vBCIBSCBS>"
        "<gIBS><gIBSUF><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSUF>0.42</vIBSUF></gIBSUF>"
        "<gIBSMun><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vIBSMun>0.42</vIBSMun></gIBSMun><vIBS>0.84</vIBS>"
        "<vCredPres>0.00</vCredPres><vCredPresCondSus>0.00</vCredPresCondSus></gIBS>"
        "<gCBS><vDif>0.00</vDif><vDevTrib>0.00</vDevTrib><vCBS>74.23</vCBS><vCredPres>0.00</vCredPres>"
        "<vCredPresCondSus>0.00</vCredPresCondSus></gCBS></IBSCBSTot><vNFTot>VITEM</vNFTot></total></infNFe></NFe></enviNFe>")
                    .arg(ano);
    // In 2027 the item's value takes its IBS and CBS (1,050.00 + 0.84 + 74.23).
    x.replace(QStringLiteral("VITEM"), ano == QLatin1String("2026") ? QStringLiteral("1050.00") : QStringLiteral("1125.07"));
    for (const auto& [de, para] : troca)
        x.replace(de, para);
    return x.toUtf8();
}

TEST(ConferenciaRTC, TheNotesExamplePassesInBothYears)
{
    EXPECT_EQ(confereNFeRTC(nfe()).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(confereNFeRTC(nfe(QStringLiteral("2027"))).join(QLatin1Char('\n')).toStdString(), "");
}

// Each broken value: the rule that names it.
TEST(ConferenciaRTC, EachBrokenValueIsNamedByItsRule)
{
    const struct {
        const char* nome;
        QString ano;
        std::vector<std::pair<QString, QString>> troca;
        QStringList regras;
    } casos[] = {
        {"IPI na base",
         QStringLiteral("2026"),
         {{QStringLiteral("<vBC>843.50</vBC><gIBSUF>"), QStringLiteral("<vBC>893.50</vBC><gIBSUF>")}},
         {QStringLiteral("UB16-10"), QStringLiteral("UB35-10"), QStringLiteral("UB54-10"), QStringLiteral("UB67-10"),
          QStringLiteral("W35-10")}},
        {"valor antes dos tributos",
         QStringLiteral("2026"),
         {{QStringLiteral("<vItem>1050.00"), QStringLiteral("<vItem>973.03")},
          {QStringLiteral("<vNFTot>1050.00"), QStringLiteral("<vNFTot>973.03")}},
         {QStringLiteral("VB01-10")}},
        {"IBS e CBS no item em 2026",
         QStringLiteral("2026"),
         {{QStringLiteral("<vItem>1050.00"), QStringLiteral("<vItem>1125.07")},
          {QStringLiteral("<vNFTot>1050.00"), QStringLiteral("<vNFTot>1125.07")}},
         {QStringLiteral("VB01-10")}},
        {"IBS e CBS fora do item em 2027",
         QStringLiteral("2027"),
         {{QStringLiteral("<vItem>1125.07"), QStringLiteral("<vItem>1050.00")},
          {QStringLiteral("<vNFTot>1125.07"), QStringLiteral("<vNFTot>1050.00")}},
         {QStringLiteral("VB01-10")}},
        {"vNFTot fora da soma",
         QStringLiteral("2026"),
         {{QStringLiteral("<vNFTot>1050.00"), QStringLiteral("<vNFTot>1049.99")}},
         {QStringLiteral("W60-10")}},
        {"total de CBS fora da soma",
         QStringLiteral("2026"),
         {{QStringLiteral("<vCBS>74.23</vCBS><vCredPres>"), QStringLiteral("<vCBS>74.24</vCBS><vCredPres>")}},
         {QStringLiteral("W53-10")}},
        {"vIBS sem a soma das esferas",
         QStringLiteral("2026"),
         {{QStringLiteral("<vIBS>0.84</vIBS><gCBS><pCBS>"), QStringLiteral("<vIBS>0.90</vIBS><gCBS><pCBS>")}},
         {QStringLiteral("UB54a-10"), QStringLiteral("W47-10")}},
        {"CST 200 sem gRed",
         QStringLiteral("2026"),
         {{QStringLiteral("<CST>000</CST>"), QStringLiteral("<CST>200</CST>")}},
         {QStringLiteral("UB26-20"), QStringLiteral("UB45-20"), QStringLiteral("UB64-20")}},
        {"alíquota efetiva errada",
         QStringLiteral("2026"),
         {{QStringLiteral("<pCBS>8.8000</pCBS><vCBS>74.23</vCBS>"),
           QStringLiteral("<pCBS>8.8000</pCBS><gRed><pRedAliq>60.0000</pRedAliq><pAliqEfet>3.5300</pAliqEfet></gRed>"
                          "<vCBS>74.23</vCBS>")}},
         {QStringLiteral("UB64-10"), QStringLiteral("UB66-10"), QStringLiteral("UB67-10")}},
        {"diferimento mal calculado",
         QStringLiteral("2026"),
         {{QStringLiteral("<CST>000</CST>"), QStringLiteral("<CST>510</CST>")},
          {QStringLiteral("<pIBSUF>0.0500</pIBSUF><vIBSUF>0.42</vIBSUF>"),
           QStringLiteral("<pIBSUF>0.0500</pIBSUF><gDif><pDif>100.0000</pDif><vDif>0.40</vDif></gDif><vIBSUF>0.02</vIBSUF>")}},
         {QStringLiteral("UB23-10"), QStringLiteral("UB40-20"), QStringLiteral("UB59-20"), QStringLiteral("UB54a-10"),
          QStringLiteral("W38-10"), QStringLiteral("W40-10")}},
        {"totais sem itens com o grupo",
         QStringLiteral("2026"),
         {{QStringLiteral("<IBSCBS><CST>"), QStringLiteral("<XIBSCBS><CST>")},
          {QStringLiteral("</gIBSCBS></IBSCBS>"), QStringLiteral("</gIBSCBS></XIBSCBS>")}},
         {QStringLiteral("W34-10")}},
    };
    for (const auto& c : casos) {
        const QStringList falhas = confereNFeRTC(nfe(c.ano, c.troca));
        QStringList regras;
        for (const QString& f : falhas)
            regras << f.section(QStringLiteral(", "), 1).section(QLatin1Char(':'), 0, 0);
        regras.removeDuplicates();
        regras.sort();
        QStringList esperadas = c.regras;
        esperadas.sort();
        EXPECT_EQ(regras.join(QLatin1Char(' ')).toStdString(), esperadas.join(QLatin1Char(' ')).toStdString())
            << c.nome << "\n" << falhas.join(QLatin1Char('\n')).toStdString();
        for (const QString& f : falhas)
            if (!f.startsWith(QLatin1String("total")))
                EXPECT_TRUE(f.startsWith(QLatin1String("item 1, "))) << c.nome << ": " << f.toStdString();
    }
}

// The CT-e's document total: the service's value in 2026, with the IBS and
// the CBS from 2027; a document without IBS/CBS is not concerned.
TEST(ConferenciaRTC, TheCteTotalOfTheDocument)
{
    const QString cte = QStringLiteral(
        "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte><ide><dhEmi>%1-03-10T10:00:00-03:00</dhEmi></ide>"
        "<vPrest><vTPrest>500.00</vTPrest></vPrest><imp><ICMS/><IBSCBS><CST>000</CST><gIBSCBS><vBC>500.00</vBC>"
        "<vIBS>5.00</vIBS><gCBS><vCBS>45.00</vCBS></gCBS></gIBSCBS></IBSCBS><vTotDFe>%2</vTotDFe></imp></infCte></CTe>");
    EXPECT_TRUE(confereDFeRTC(cte.arg(QStringLiteral("2026"), QStringLiteral("500.00")).toUtf8()).isEmpty());
    EXPECT_TRUE(confereDFeRTC(cte.arg(QStringLiteral("2027"), QStringLiteral("550.00")).toUtf8()).isEmpty());
    EXPECT_EQ(confereDFeRTC(cte.arg(QStringLiteral("2026"), QStringLiteral("550.00")).toUtf8()).size(), 1);
    EXPECT_TRUE(confereDFeRTC("<CTe><infCte><vPrest><vTPrest>1.00</vTPrest></vPrest><imp><ICMS/></imp></infCte></CTe>").isEmpty());
    // The NF-e's own requests go to the NF-e rules.
    EXPECT_TRUE(confereDFeRTC(nfe()).isEmpty());
    EXPECT_FALSE(confereDFeRTC(nfe(QStringLiteral("2026"), {{QStringLiteral("<vNFTot>1050.00"), QStringLiteral("<vNFTot>1.00")}}))
                     .isEmpty());
}

// The suite's transmitter refuses a request that breaks the rules, as the
// authority would, naming the rule; a sound one is authorised.
TEST(ConferenciaRTC, TheTestTransmitterRefusesWhatTheRulesRefuse)
{
    const QString raiz = testsupport::workFolder(QStringLiteral("conferencia-rtc"));
    const QString chave = QStringLiteral("31261211222333000181550010000010001000000017");
    const QString envio = raiz + QStringLiteral("/11222333000181/Envio");
    auto pede = [&](const QByteArray& xml) {
        QDir(raiz + QStringLiteral("/11222333000181")).removeRecursively();
        QDir().mkpath(envio);
        QFile f(envio + QStringLiteral("/NFe") + chave + QStringLiteral("-nfe.xml"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(xml).replace("<infNFe>", "<infNFe Id=\"NFe" + chave.toLatin1() + "\">"));
        f.close();
        testsupport::TestTransmitter t(raiz, raiz + QStringLiteral("/dados"));
        EXPECT_EQ(t.processa(), 1);
        QFile r(raiz + QStringLiteral("/11222333000181/Retorno/NFe") + chave + QStringLiteral("-pro-rec.xml"));
        return r.open(QIODevice::ReadOnly) ? QString::fromUtf8(r.readAll()) : QString();
    };
    EXPECT_TRUE(pede(nfe()).contains(QLatin1String("<cStat>100</cStat>")));
    const QString recusa = pede(nfe(QStringLiteral("2026"), {{QStringLiteral("<vItem>1050.00"), QStringLiteral("<vItem>973.03")}}));
    EXPECT_TRUE(recusa.contains(QLatin1String("<cStat>999</cStat>"))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QLatin1String("VB01-10"))) << recusa.toStdString();
    EXPECT_TRUE(QFile::exists(raiz + QStringLiteral("/11222333000181/Erro/NFe") + chave + QStringLiteral("-nfe.xml")));
}

}  // namespace
