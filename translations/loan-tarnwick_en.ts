<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The program's texts are English; these are the forms of those that word a count, each written
     with %n and counted through countInWords() (loan/plural_forms.h), its one and its many. A new
     one gets its entry here, under its context, as lupdate -pluralonly writes it (which drops
     these comments); lrelease compiles the file into the loan library. -->
<TS version="2.1" language="en">
<context>
    <name>Loan</name>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payments</source>
        <translation>
            <numerusform>%n payment</numerusform>
            <numerusform>%n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message numerus="yes">
        <source>Bars for each of %n years: the interest and the principal paid in the year. A line: the balance at each year&apos;s end, from %2 down to %3.</source>
        <translation>
            <numerusform>A bar for %n year: the interest and the principal paid in the year. A line: the balance at the year&apos;s end, from %2 down to %3.</numerusform>
            <numerusform>Bars for each of %n years: the interest and the principal paid in the year. A line: the balance at each year&apos;s end, from %2 down to %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bars for each decade of %n years: the interest and the principal paid in the decade. A line: the balance at each decade&apos;s end, from %2 down to %3.</source>
        <translation>
            <numerusform>Bars for each decade of %n year: the interest and the principal paid in the decade. A line: the balance at each decade&apos;s end, from %2 down to %3.</numerusform>
            <numerusform>Bars for each decade of %n years: the interest and the principal paid in the decade. A line: the balance at each decade&apos;s end, from %2 down to %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bars for each century of %n years: the interest and the principal paid in the century. A line: the balance at each century&apos;s end, from %2 down to %3.</source>
        <translation>
            <numerusform>Bars for each century of %n year: the interest and the principal paid in the century. A line: the balance at each century&apos;s end, from %2 down to %3.</numerusform>
            <numerusform>Bars for each century of %n years: the interest and the principal paid in the century. A line: the balance at each century&apos;s end, from %2 down to %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A dashed line: the balance without the extra payments, repaid after %n years.</source>
        <translation>
            <numerusform>A dashed line: the balance without the extra payments, repaid after %n year.</numerusform>
            <numerusform>A dashed line: the balance without the extra payments, repaid after %n years.</numerusform>
        </translation>
    </message>
</context>
</TS>
